/*
 * Owns a FIFO for the object's lifetime. hangs runs the action while a watchdog thread waits on a
 * condition variable; once the limit passes, the watchdog keeps feeding the pipe until the action
 * signals done.
 */
#include "NamedPipe.h"

#include <QFile>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testsupport {

NamedPipe::NamedPipe(QString path) : path_(std::move(path))
{
    EXPECT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0) << path_.toStdString();
}

NamedPipe::~NamedPipe()
{
    ::unlink(QFile::encodeName(path_).constData());
}

bool NamedPipe::hangs(const std::function<void()>& act, std::chrono::milliseconds limit) const
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    // Atomic because the watchdog sets it and the caller reads it after the join.
    std::atomic<bool> late{false};
    const QByteArray native = QFile::encodeName(path_);

    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // Returns quietly when act finished within the limit; the predicate also catches a done
        // set before the wait began.
        if (finished.wait_for(lock, limit, [&] { return done; })) return;
        late = true;
        // Non-blocking: the open succeeds only while a reader holds the pipe.
        const QByteArray junk(4096, 'x');
        while (!finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; })) {
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // This open fails while no reader holds the pipe, so the loop retries on the next 20
            // ms tick.
            if (fd < 0) continue;
            [[maybe_unused]] const ssize_t written = ::write(fd, junk.constData(), static_cast<size_t>(junk.size()));
            ::close(fd);
        }
    });
    act();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    return late;
}

}  // namespace testsupport
