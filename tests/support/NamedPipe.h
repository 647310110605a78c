#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace testsupport {

// A named pipe (FIFO) at a path, for tests of code that must refuse one: a
// reader that opens it waits for a writer, so a careless open never returns.
class NamedPipe {
public:
    explicit NamedPipe(QString path);  // makes the pipe; the test fails when it cannot
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const QString& path() const { return path_; }

    // Runs act on this thread. When it has not returned within `limit`, a writer
    // opens the pipe, writes a page of junk and closes it, again and again until
    // act returns, so a reader stuck on the pipe gets data and an end instead of
    // hanging the test. Gives true when act took longer than the limit.
    bool hangs(const std::function<void()>& act,
               std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) const;

private:
    QString path_;
};

}  // namespace testsupport
