/*
 * Builds the paths of the files this program hands to an activity, a study list and numbered sound
 * files in the temporary folder named with the process id, and deletes them. Deletion works from
 * Handoff_File_Paths, which gives no paths when no temporary folder can be had.
 */
#include "main/core/launch/HandoffPlace.h"

#include "common/studylist/HandoffFiles.h"
#include "platform/files/TempFolder.h"

#include <QCoreApplication>
#include <QFile>

namespace launch {

QString HandoffPlace::studyListFile() const { return folder + studyListName(); }

QString HandoffPlace::studyListName() const { return studylist::studyListFileName(pid); }

QString HandoffPlace::soundFile(int slot) const { return folder + studylist::soundFileName(pid, slot); }

HandoffPlace HandoffPlace::ofThisProgram()
{
    return {platform::tempFolder(), QCoreApplication::applicationPid()};
}

QStringList Handoff_File_Paths()
{
    try {
        const HandoffPlace place = HandoffPlace::ofThisProgram();
        return studylist::handoffFilePaths(place.folder, place.pid, studylist::kMaxPhrases);
    } catch (...) {
        return {};  // nothing to name where no temporary folder can be had
    }
}

void Delete_Handoff_Files()
{
    for (const QString& path : Handoff_File_Paths()) QFile::remove(path);
}

}  // namespace launch
