/*
 * Builds the names of the hand-off files from a process id and a slot, turns them into full paths
 * in a folder, deletes them and copies an activity's sounds. soundFilePaths is the base list that
 * handoffFilePaths extends with the study list, and both remove functions delete whatever those
 * lists name, ignoring the result of QFile::remove. loadForActivity reads a list first and calls
 * copySoundsForActivity only when reading succeeds.
 */
#include "common/studylist/HandoffFiles.h"

#include "platform/files/FileCopy.h"
#include "platform/files/FileError.h"

#include <QFile>
#include <QFileInfo>

namespace studylist {

QString studyListFileName(std::int64_t pid)
{
    return QStringLiteral("~dvl%1.txt").arg(pid);
}

QString soundFileName(std::int64_t pid, int slot)
{
    // The slot follows the pid with no separator: pid 77, slot 1 gives "~dvl771.wav".
    return QStringLiteral("~dvl%1%2.wav").arg(pid).arg(slot);
}

WriteResult writeSoundFile(const QString& path, const QByteArray& wav)
{
    return writeHandoffFile(path, wav);
}

QStringList soundFilePaths(const QString& folder, std::int64_t pid, int phraseCount)
{
    QStringList paths;
    // Slots run from 1 to phraseCount, so a count of zero or less gives an empty list.
    for (int slot = 1; slot <= phraseCount; ++slot) paths << folder + soundFileName(pid, slot);
    return paths;
}

void removeSoundFiles(const QString& folder, std::int64_t pid, int phraseCount)
{
    for (const QString& path : soundFilePaths(folder, pid, phraseCount)) QFile::remove(path);
}

QStringList handoffFilePaths(const QString& folder, std::int64_t pid, int phraseCount)
{
    // The study list's path comes last, after every sound path.
    return soundFilePaths(folder, pid, phraseCount) << folder + studyListFileName(pid);
}

void removeHandoffFiles(const QString& folder, std::int64_t pid, int phraseCount)
{
    for (const QString& path : handoffFilePaths(folder, pid, phraseCount)) QFile::remove(path);
}

namespace {

// Only a regular file is copied: a path to a device or a pipe in the list would
// never end.
bool copyRegularFile(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isFile()) return false;
    try {
        platform::copyFile(from, to, platform::Overwrite::Yes);
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

}  // namespace

void copySoundsForActivity(StudyList& list, const QString& folder, std::int64_t activityPid)
{
    for (StudyPhrase& phrase : list.phrases) {
        // The copy's slot is the phrase's number, not its position in the vector.
        const QString copy = folder + soundFileName(activityPid, phrase.number);
        // A copy left under this name by an earlier program must not play instead.
        if (!copyRegularFile(phrase.soundPath, copy)) QFile::remove(copy);
        // The phrase is pointed at its copy even when copying failed, so it refers to a missing
        // file rather than to the main program's sound.
        phrase.soundPath = copy;
    }
}

ReadResult loadForActivity(const QString& path, const QString& folder, std::int64_t activityPid)
{
    ReadResult result = read(path);
    // A refused list is returned untouched, with no copies made.
    if (result.ok()) copySoundsForActivity(*result.list, folder, activityPid);
    return result;
}

}  // namespace studylist
