/*
 * Maps a store kind to an open mode: Installed opens read-only, and InstalledForEditing and Custom
 * open read-write.
 */
#include "main/core/subjects/SubjectConnection.h"

namespace subjects {

SubjectConnection Subject_Connection_String(const QString& path, SubjectStoreKind kind)
{
    return {path, kind == SubjectStoreKind::Installed ? platform::OpenMode::ReadOnly
                                                      : platform::OpenMode::ReadWrite};
}

}  // namespace subjects
