/*
 * Opens a path read-only and non-blocking, so that opening a named pipe returns at once. It then
 * checks through fstat that the opened object is a regular file, and clears O_NONBLOCK so that
 * later reads block normally.
 */
#include "platform/files/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

RegularFileOpen openRegularFile(const QByteArray& nativePath)
{
    RegularFileOpen result;
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = errno;
        result.notRegular = true;
        ::close(fd);
        return result;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        result.error = errno;
        ::close(fd);
        return result;
    }
    result.fd = fd;
    // Only the 0777 permission bits are kept; the file type and the setuid, setgid and sticky bits
    // are dropped.
    result.mode = info.st_mode & 0777;
    return result;
}

}  // namespace platform
