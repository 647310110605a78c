/*
 * Small filesystem helpers. They test whether a path names a regular file, probe whether a folder
 * accepts new files, create one folder level, vet a file name and give a folder path a trailing
 * slash. The helpers are independent of each other, and only createFolder reports failure by
 * throwing FileError.
 */
#include "platform/files/Paths.h"

#include "platform/files/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool fileExists(const QString& path)
{
    // stat follows links, so a link to a file counts and a broken link does not. The name is used
    // literally, so "*" or "?" is never expanded. An empty path is refused before stat is called.
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool folderIsWritable(const QString& folder)
{
    // cleanPath lets a folder given with or without a trailing slash produce the same probe path.
    QByteArray scratch = QFile::encodeName(QDir::cleanPath(folder) + QStringLiteral("/.dvl-write-test-XXXXXX"));
    // mkostemp creates a new unique name, so the probe never opens or overwrites an existing file.
    // A missing or unwritable folder makes it fail here and return false.
    const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (fd < 0) return false;
    static const char kLine[] = "\"Test\"\r\n";
    const bool written = ::write(fd, kLine, sizeof kLine - 1) == static_cast<ssize_t>(sizeof kLine - 1);
    const bool closed = ::close(fd) == 0;
    const bool deleted = ::unlink(scratch.constData()) == 0;
    // The folder counts as writable only if the write, the close and the removal all succeeded.
    return written && closed && deleted;
}

bool createFolder(const QString& path)
{
    const QString action = QCoreApplication::translate("Files", "Cannot create the folder \"%1\"").arg(path);
    const QByteArray native = QFile::encodeName(path);
    // The requested 0777 is narrowed by the umask.
    if (::mkdir(native.constData(), 0777) != 0) {
        const int error = errno;
        // An existing folder is not an error and gives false. Any other entry under that name
        // throws Exists.
        if (error == EEXIST && QFileInfo(path).isDir()) return false;
        if (error == EEXIST)
            throw FileError(FileErrorKind::Exists, action + QCoreApplication::translate("Files", ": a file of that name is in the way"));
        throw FileError::fromErrno(error, action);
    }
    struct stat info {};
    // Adds the owner's bits back if the umask removed them. For example, umask 0277 makes the
    // folder 0500, which becomes 0700 here. The chmod result is not checked.
    if (::stat(native.constData(), &info) == 0 && (info.st_mode & S_IRWXU) != S_IRWXU)
        ::chmod(native.constData(), (info.st_mode & 07777) | S_IRWXU);
    return true;
}

bool isSafeFileName(const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String("..")) return false;
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    // An empty name has nothing to reject and gives true.
    for (const QChar c : name)
        if (unsafe.contains(c) || c.category() == QChar::Other_Control) return false;
    return true;
}

QString withTrailingSlash(const QString& folder)
{
    // An empty string becomes "/".
    return folder.endsWith('/') ? folder : folder + '/';
}

}  // namespace platform
