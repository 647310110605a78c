#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace platform {

// The outcome of opening a file that must be a regular one.
struct RegularFileOpen {
    int fd = -1;              // open for reading (close-on-exec) when >= 0; the caller closes it
    int error = 0;            // errno of a failed open
    bool notRegular = false;  // the path names a folder, pipe, socket or device
    mode_t mode = 0;          // permission bits of the file opened
};

// Opens an existing regular file for reading without ever waiting on it: a named
// pipe in its place is refused at once instead of waiting for a writer, and a
// device is refused rather than read as a file. Reads of the file opened block as usual.
// nativePath is the path in the file system's encoding (QFile::encodeName).
RegularFileOpen openRegularFile(const QByteArray& nativePath);

}  // namespace platform
