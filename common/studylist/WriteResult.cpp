/*
 * Wraps platform::writeFileAtomically so that a thrown platform::FileError comes back as a
 * WriteResult carrying its text.
 */
#include "common/studylist/WriteResult.h"

#include "platform/files/FileCopy.h"
#include "platform/files/FileError.h"

namespace studylist {

WriteResult writeHandoffFile(const QString& path, const QByteArray& bytes)
{
    try {
        platform::writeFileAtomically(path, bytes);
        return {};
    } catch (const platform::FileError& error) {
        return {error.text()};
    }
}

}  // namespace studylist
