/*
 * Deletes the user store and its journal, first taking an exclusive lock on a connection so the
 * files are not removed while another program writes. When the store file is missing, only a
 * leftover journal is removed. A lock still busy after the busy timeout becomes a StoreException
 * with an explanatory message and nothing is deleted; any other store error passes through
 * unchanged.
 */
#include "main/users/store/UserStoreDeletion.h"

#include "platform/store/Store.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace users {

namespace {

// A file that does not exist counts as removed; a failed removal throws StoreError::IO carrying
// the path and the file's own error text.
void removeFile(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw platform::StoreException(platform::StoreError::IO,
                                       QCoreApplication::translate("Lessondesk", "%1 could not be deleted: %2").arg(path, file.errorString()));
}

}  // namespace

void deleteUserStore(const QString& path, int busyMilliseconds)
{
    const QString journal = platform::Store::journalPath(path);
    if (!QFileInfo::exists(path)) {
        removeFile(journal);
        return;
    }
    // Holding the exclusive lock, no other program is in the middle of a write
    // while the files go; the lock goes with the connection.
    platform::Store store = platform::Store::open(path, platform::OpenMode::ReadWrite);
    store.setBusyTimeout(busyMilliseconds);
    try {
        store.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    } catch (const platform::StoreException& error) {
        if (error.code() != platform::StoreError::Busy) throw;
        throw platform::StoreException(platform::StoreError::Busy,
                                       QCoreApplication::translate("Lessondesk", "The list of users is in use by another program (an activity "
                                                                                 "saving a result), so nothing was deleted. "
                                                                                 "Please close the activity and try again."));
    }
    removeFile(journal);
    removeFile(path);
}

}  // namespace users
