/*
 * Startup helpers for folders: a writability test, finding or creating the shared application data
 * folder, and a folder copy run through runTrapped. When the data folder is missing or cannot be
 * made, the user is told in a box and the caller gets an empty path.
 */
#include "main/core/startup/FolderProcedures.h"

#include "main/core/startup/ErrorTrap.h"
#include "platform/files/FileCopy.h"
#include "platform/files/Paths.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace startup {

namespace {

constexpr char kSupportAddress[] = "support@dravolin.example";

void reportMissingAppDataFolder()
{
    // The edition's translation is loaded by now, so the learner reads it in
    // the interface language.
    platform::ui::showMessage(QCoreApplication::translate("Lessondesk",
                                                          "Please report the following message to %1:\n\n"
                                                          "Error creating the APP DATA FOLDER. The App Data folder does not exist")
                                  .arg(kSupportAddress),
                              platform::ui::MessageIcon::None, platform::ui::MessageButtons::Ok);
}

}  // namespace

bool Folder_Is_Read_Only(const QString& folder) { return !platform::folderIsWritable(folder); }

QString Get_Application_Data_Folder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
    // mkpath also succeeds when the folder already exists, so only an empty location or a folder
    // that cannot be made is reported.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        reportMissingAppDataFolder();
        return {};
    }
    return folder;
}

void Copy_Folder(const QString& source, const QString& destination)
{
    runTrapped(QStringLiteral("Copy_Folder"), [&] { platform::copyFolder(source, destination); });
}

}  // namespace startup
