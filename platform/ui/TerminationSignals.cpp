#include "platform/ui/TerminationSignals.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <deque>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace platform::ui {
namespace {

// Written by the signal handler, read on the GUI thread.
int gSignalPipe[2] = {-1, -1};

// The first signal received; 0 until then, -1 once the forced end is cancelled.
volatile std::sig_atomic_t gFirstSignal = 0;

// Native paths, ready for the alarm handler, which may not allocate.
std::atomic<const std::vector<QByteArray>*> gForcedEndFiles{nullptr};

// Every list published, kept (even through the program's exit) so that a
// handler reading one never sees it go.
std::deque<std::vector<QByteArray>>& publishedLists()
{
    static auto* lists = new std::deque<std::vector<QByteArray>>;
    return *lists;
}

// Runs in signal context: only async-signal-safe calls.
void endByForce(int)
{
    if (const std::vector<QByteArray>* files = gForcedEndFiles.load())
        for (const QByteArray& file : *files) ::unlink(file.constData());
    const int signal = gFirstSignal > 0 ? static_cast<int>(gFirstSignal) : SIGTERM;
    struct sigaction fallback{};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void onSignalDelivered(int signal)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
    if (gFirstSignal == 0) {
        gFirstSignal = signal;
        ::alarm(kForcedEndSeconds);
    }
    errno = saved;
}

std::function<void()>& callback()
{
    static std::function<void()> function;
    return function;
}

bool openPipe()
{
    if (gSignalPipe[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalPipe) != 0)
        return false;
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[64];
        ssize_t count = 0;
        while ((count = ::read(gSignalPipe[0], bytes, sizeof bytes)) > 0) {
            for (ssize_t i = 0; i < count; ++i) {
                if (const std::function<void()> function = callback())
                    function();
            }
        }
    });
    return true;
}

}  // namespace

bool handleTerminationSignals(std::function<void()> onSignal)
{
    if (!QCoreApplication::instance() || !openPipe())
        return false;
    callback() = std::move(onSignal);
    struct sigaction action{};
    action.sa_handler = onSignalDelivered;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction forced{};
    forced.sa_handler = endByForce;
    sigemptyset(&forced.sa_mask);
    return ::sigaction(SIGALRM, &forced, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0 &&
           ::sigaction(SIGINT, &action, nullptr) == 0;
}

void setForcedEndFiles(const QStringList& paths)
{
    std::vector<QByteArray>& files = publishedLists().emplace_back();
    for (const QString& path : paths) files.push_back(QFile::encodeName(path));
    gForcedEndFiles.store(&files);
}

void cancelForcedEnd()
{
    gFirstSignal = -1;
    ::alarm(0);
}

}  // namespace platform::ui
