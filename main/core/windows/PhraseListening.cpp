/*
 * Plays one phrase of an installed subject. It reads the phrase row with its sound from the
 * subject's store, writes the sound to a temporary wave file and shows the phrase text in a
 * modeless box. After a one-second wait the sound plays only if that box is still showing. A
 * file-level flag turns away a second call while one is running.
 */
#include "main/core/windows/PhraseListening.h"

#include "common/studylist/HandoffFiles.h"
#include "shared/Sound.h"
#include "main/core/subjects/SubjectStore.h"
#include "main/core/windows/frmMsgBox.h"
#include "platform/files/Paths.h"
#include "platform/files/TempFolder.h"
#include "platform/ui/Wait.h"

#include <QCoreApplication>
#include <QPointer>

#include <stdexcept>

namespace windows {

namespace {
constexpr int kPhraseBoxTwips = 1500;
bool listening = false;

// Clears the flag however the listening ends.
struct ListeningGuard {
    ListeningGuard() { listening = true; }
    ~ListeningGuard() { listening = false; }
};
}  // namespace

QString listeningFile()
{
    // The process id in the name keeps two running copies of the program from writing the same
    // temporary file.
    return platform::tempFolder() + QStringLiteral("~selectedphrase%1.wav").arg(QCoreApplication::applicationPid());
}

void listenToPhrase(const QString& installedSubjectsDir, const subjects::NodeTag& phrase, const QString& title)
{
    // A call made while a phrase is already playing returns at once.
    if (listening) return;
    // The guard's destructor clears the flag on each return and on the exception below, so a
    // failed call never blocks later ones.
    const ListeningGuard guard;
    const QString store = installedSubjectsDir + phrase.file;
    // A subject store that is not installed ends the call silently, with no box and no sound.
    if (!platform::fileExists(store)) return;
    const subjects::SubjectPhrase row = subjects::requireSubjectPhrase(store, phrase.key, subjects::WithSound::Yes);
    const QString file = listeningFile();
    const studylist::WriteResult written = studylist::writeSoundFile(file, row.sound);
    // A failed write ends the call before any box is shown, with the writer's error text.
    if (!written.ok()) throw std::runtime_error(written.error.toStdString());

    QPointer<frmMsgBox> box = new frmMsgBox;
    box->setWindowTitle(title);
    box->setMessage(phrase.phrase);
    box->setHeightTwips(kPhraseBoxTwips);
    box->showModeless();
    platform::ui::waitSeconds(1);
    // Closing the box during the wait skips the sound.
    if (box && box->isVisible()) shared::Play_Sound_File(file, shared::kSoundSync);
    if (box) box->close();
}

}  // namespace windows
