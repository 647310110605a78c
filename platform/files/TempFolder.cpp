/*
 * Gives a per-user private folder for temporary files. tempFolder picks a path, creates it with
 * mode 0700 or accepts one left by an earlier run, and refuses it unless it is a real folder owned
 * by the effective user. It returns the path with a trailing slash.
 */
#include "platform/files/TempFolder.h"

#include "platform/files/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString privateFolderPath()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative or missing runtime folder falls back to the system temp path. There the effective
    // uid in the name keeps users apart.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime) + QStringLiteral("/dravolin");
    return QDir::cleanPath(QDir::tempPath()) + QStringLiteral("/dravolin-%1").arg(::geteuid());
}

QString refusal(const QString& path, const QString& why)
{
    return QCoreApplication::translate("Files", "The temporary folder \"%1\" is not safe to use: %2").arg(path, why);
}

// Checks the folder through a descriptor opened without following links, so
// what is checked is what is used.
void checkOwnFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes a link in the last component fail with ELOOP, and O_DIRECTORY makes a
    // non-folder fail with ENOTDIR. Both are reported as NotSafe.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP || error == ENOTDIR)
            throw FileError(FileErrorKind::NotSafe, refusal(path, QCoreApplication::translate("Files", "it is a link or not a folder")));
        throw FileError::fromErrno(error, QCoreApplication::translate("Files", "Cannot open the temporary folder \"%1\"").arg(path));
    }
    struct stat info {};
    const bool statOk = ::fstat(fd, &info) == 0;
    // errno is saved before fchmod and close can change it.
    const int statError = errno;
    // An own folder with any other mode, for example 0755, is narrowed to 0700 through the
    // descriptor. A folder owned by someone else is left unchanged and refused below.
    if (statOk && info.st_uid == ::geteuid() && (info.st_mode & 07777) != 0700) ::fchmod(fd, 0700);
    ::close(fd);
    if (!statOk) throw FileError::fromErrno(statError, QCoreApplication::translate("Files", "Cannot check the temporary folder \"%1\"").arg(path));
    if (info.st_uid != ::geteuid())
        throw FileError(FileErrorKind::NotSafe, refusal(path, QCoreApplication::translate("Files", "it belongs to another user")));
}

}  // namespace

QString tempFolder()
{
    const QString path = privateFolderPath();
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is accepted because the folder is reused between runs; checkOwnFolder then decides
    // whether it may be used.
    if (::mkdir(native.constData(), 0700) != 0) {
        const int error = errno;
        if (error != EEXIST)
            throw FileError::fromErrno(error, QCoreApplication::translate("Files", "Cannot create the temporary folder \"%1\"").arg(path));
    }
    checkOwnFolder(path);
    return path + QLatin1Char('/');
}

}  // namespace platform
