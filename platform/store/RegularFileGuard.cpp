#include "platform/store/RegularFileGuard.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::detail {
namespace {

using OpenCall = int (*)(const char*, int, int);

OpenCall gSqliteOpen = nullptr;

// Besides store files SQLite opens a store's folder (to sync it) and two
// devices of its own; nothing else it opens may be anything but a regular file.
bool mayOpen(const char* path, const struct stat& info)
{
    if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
        return true;
    return S_ISCHR(info.st_mode) && (std::strcmp(path, "/dev/urandom") == 0 || std::strcmp(path, "/dev/null") == 0);
}

// O_NONBLOCK: opening a named pipe returns at once instead of waiting for the
// other end, so it can be looked at and refused.
int openRegularOnly(const char* path, int flags, int mode)
{
    const int fd = gSqliteOpen(path, flags | O_NONBLOCK, mode);
    if (fd < 0)
        return fd;
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !mayOpen(path, info)) {
        ::close(fd);
        errno = ENXIO;
        return -1;
    }
    if ((flags & O_NONBLOCK) == 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

void guardStoreFileOpens()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        if (!vfs || vfs->iVersion < 3 || !vfs->xGetSystemCall || !vfs->xSetSystemCall)
            return;
        gSqliteOpen = reinterpret_cast<OpenCall>(vfs->xGetSystemCall(vfs, "open"));
        if (gSqliteOpen)
            vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openRegularOnly));
    });
}

}  // namespace platform::detail
