/*
 * Replaces fsync for the test program. Each call records the descriptor's path, read through
 * /proc/self/fd, and its size, then makes the real system call. takeSyncedFiles hands back the
 * records and clears them.
 */
#include "SyncRecorder.h"

#include <QFile>

#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace filetest {
namespace {

std::vector<SyncedFile>& recorded()
{
    static std::vector<SyncedFile> files;
    return files;
}

}  // namespace

std::vector<SyncedFile> takeSyncedFiles()
{
    std::vector<SyncedFile> taken;
    taken.swap(recorded());
    return taken;
}

void recordSync(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    // readlink writes no terminating null, so its length sets the name. A failure records an empty
    // path, and an fstat failure records size -1.
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    recorded().push_back({length > 0 ? QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length))) : QString(),
                          known ? static_cast<qint64>(info.st_size) : -1});
}

}  // namespace filetest

// Takes the place of the C library's fsync in this program.
extern "C" int fsync(int fd)
{
    filetest::recordSync(fd);
    // Calling the system call directly avoids recursing into this function.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
