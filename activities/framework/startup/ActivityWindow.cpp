/*
 * Runs the start-up sequence every activity shares, and its way out. Start_Activity stores the
 * environment first, since reading the study list, the forced-end file list and deleting the
 * copies all use its folder and pid. The study list fills the ActivityStudy fields and names the
 * language column the captions are read from, so the captions come after it. copiesMade_ records
 * that sound copies exist and ending_ that the activity is leaving; closing and both score paths
 * end in unloadActivity.
 */
#include "activities/framework/startup/ActivityWindow.h"

#include "common/activityconfig/ActivityConfig.h"
#include "activities/framework/startup/StudyArgument.h"
#include "common/studylist/HandoffFiles.h"
#include "activities/framework/windows/CenterForm.h"
#include "activities/framework/windows/FrameworkTexts.h"
#include "activities/framework/windows/TempSounds.h"
#include "activities/framework/windows/frmInstructions.h"
#include "shared/AppFolder.h"
#include "platform/files/TempFolder.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/TerminationSignals.h"

#include "dvl_version.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace activity {

// Start_Activity calls this inside a try block, so any std::exception it raises, such as one for
// an unsafe temporary folder, ends the program with code 1 and the study-list message.
ActivityEnvironment ActivityEnvironment::current()
{
    return ActivityEnvironment{platform::tempFolder(), shared::App_Folder(), QCoreApplication::applicationPid()};
}

// deleteTempSounds checks copiesMade_, so the hook deletes nothing if the program ends before the
// study list has been read.
ActivityWindow::ActivityWindow(ActivitySetup setup, QWidget* parent) : QWidget(parent), setup_(std::move(setup))
{
    // Whatever ends the program from now on deletes the sound copies first.
    platform::ui::addBeforeEndHook([this] { deleteTempSounds(); }, this);
}

ActivityWindow::~ActivityWindow() = default;

// For example ("P", "Bee", 1, 4, 0) gives "P - Bee 1.4.0".
QString ActivityWindow::windowCaption(const QString& productTitle, const QString& activityName, int major, int minor,
                                      int revision)
{
    return QStringLiteral("%1 - %2 %3.%4.%5").arg(productTitle, activityName).arg(major).arg(minor).arg(revision);
}

bool ActivityWindow::Start_Activity(const QStringList& arguments)
{
    ActivityEnvironment environment;
    // The environment is resolved only when the arguments hold text; with none it stays default
    // and empty.
    if (!wholeArgumentText(arguments).isEmpty()) {
        try {
            environment = ActivityEnvironment::current();
        } catch (const std::exception& error) {
            platform::ui::showMessage(studyListRefusedText(QString::fromUtf8(error.what())),
                                      platform::ui::MessageIcon::Exclamation);
            platform::ui::endProgram(1);
            return false;
        }
    }
    return Start_Activity(arguments, environment);
}

bool ActivityWindow::Start_Activity(const QStringList& arguments, const ActivityEnvironment& environment)
{
    environment_ = environment;
    if (setup_.centring == Centring::BeforeStart) Center_Form(*this);
    // A termination signal is handled from the event loop as closing the window
    // is, so it never lands between a sound copy and the record of it.
    platform::ui::handleTerminationSignals([this] { unloadActivity(); });
    // A program blocked where that never runs is ended by force; its copies go too.
    if (!environment_.tempFolder.isEmpty())
        platform::ui::setForcedEndFiles(
            studylist::soundFilePaths(environment_.tempFolder, environment_.pid, studylist::kMaxPhrases));
    if (!readStudyList(arguments)) return false;
    // Qt's own texts (standard buttons, the print dialog) speak the interface
    // language from the first box on; without Qt's translation they stay English.
    platform::ui::loadQtTranslations(edition::localeLanguage(mInterfaceLanguage));
    afterStudyList();  // may size the window to the list, so it is centred after this
    if (setup_.centring == Centring::AfterStudyList) Center_Form(*this);

    // Load_Activity_Captions ends the program itself on failure; an afterCaptions refusal does
    // not, so unloadActivity deletes the copies here and ends with code 0.
    if (!Load_Activity_Captions()) return false;
    if (!afterCaptions()) {
        unloadActivity();
        return false;
    }
    if (setup_.centring == Centring::AfterCaptions) Center_Form(*this);
    // Caption row 2 is the activity's name; scoreRequest stores scores under the same row.
    setWindowTitle(windowCaption(mProductTitle, mCaptions(2), DVL_VERSION_MAJOR, DVL_VERSION_MINOR,
                                 DVL_VERSION_REVISION));
    setUpActivity();

    // Shown first, so beforeInstructions already sees a visible window.
    show();
    beforeInstructions();
    runInstructions();
    startGame();
    return true;
}

bool ActivityWindow::readStudyList(const QStringList& arguments)
{
    // When studyListPath gives no path the program ends with code 0 and shows nothing.
    const std::optional<QString> path = studyListPath(environment_.tempFolder, wholeArgumentText(arguments));
    if (!path) {
        platform::ui::endProgram(0);
        return false;
    }
    const studylist::ReadResult result = studylist::loadForActivity(*path, environment_.tempFolder, environment_.pid);
    if (!result.ok()) {
        // No copies were made; the captions are not known yet, so the text is built in.
        platform::ui::showMessage(studyListRefusedText(result.error), platform::ui::MessageIcon::Exclamation);
        platform::ui::endProgram(1);
        return false;
    }
    const studylist::StudyList& list = *result.list;
    mProgramCode = list.programCode;
    mProductTitle = list.productTitle;
    mInterfaceLanguage = list.interfaceLanguage;
    mTargetLanguage = list.targetLanguage;
    mUserName = list.userName;
    mSubject = list.subjectTitle;
    mUserStore = list.userStorePath;
    // Each phrase's soundPath becomes the path of this program's copy, which may not exist when
    // the phrase had no sound.
    std::vector<ActivityPhrase> phrases;
    for (const studylist::StudyPhrase& phrase : list.phrases)
        phrases.push_back(ActivityPhrase{phrase.phrase, phrase.translation, phrase.translation2, phrase.soundPath});
    setPhrases(std::move(phrases));
    // Set only after a successful read, so a refused list never leads to deleting files.
    copiesMade_ = true;
    return true;
}

bool ActivityWindow::Load_Activity_Captions()
{
    // For setup_.program "02probe" this reads "02probe.cfg" in the program's folder.
    const QString store = environment_.appFolder + activityconfig::configStoreName(setup_.program);
    try {
        // A store without row lastCaption throws, as does one with a row lacking a value in the
        // language column.
        mCaptions = activityconfig::readCaptions(store, edition::interfaceLanguageName(mInterfaceLanguage),
                                                 setup_.lastCaption);
        return true;
    } catch (const activityconfig::ConfigError& error) {
        // The failure's text becomes the box title; the body is the older-version message, naming
        // olderVersionName when it is set.
        platform::ui::showMessage(olderVersionText(setup_.olderVersionName), platform::ui::MessageIcon::Exclamation,
                                  platform::ui::MessageButtons::Ok, error.text());
        platform::ui::endProgram(1);
        return false;
    }
}

void ActivityWindow::runInstructions()
{
    frmInstructions instructions(this);
    const InstructionRows& rows = setup_.instructions;
    // With rows {13, 14, 2, 3} the window caption is row 13, the button row 14, the title row 2
    // and the body row 3.
    instructions.setTexts(mCaptions(rows.windowCaption), mCaptions(rows.button), mCaptions(rows.title),
                          mCaptions(rows.body));
    prepareInstructions(instructions);
    // Centred after prepareInstructions, so controls an activity adds are in place when it is
    // positioned.
    Center_Form(instructions);
    connect(&instructions, &frmInstructions::shown, this, &ActivityWindow::instructionsShown);
    instructions.showModal();
}

void ActivityWindow::deleteTempSounds() const
{
    // Deletes the copies for slots 1 to phraseCount().
    if (copiesMade_) Delete_Temp_Sounds(environment_.tempFolder, environment_.pid, phraseCount());
}

void ActivityWindow::unloadActivity()
{
    // Set first, so anything reached while the files are deleted or the end runs sees the activity
    // as ending.
    ending_ = true;
    deleteTempSounds();
    platform::ui::endProgram(0);
}

void ActivityWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    unloadActivity();
}

ScoreRequest ActivityWindow::scoreRequest(int top10Row, int beginRow, const QString& numberSuffix) const
{
    ScoreRequest request;
    request.userStorePath = mUserStore;
    request.userName = mUserName;
    request.subject = mSubject;
    request.activity = mCaptions(2);
    request.top10Caption = mCaptions(top10Row);
    request.beginCaption = mCaptions(beginRow);
    request.numberSuffix = numberSuffix;
    request.centreWindow = setup_.centreScoreWindow;
    return request;
}

void ActivityWindow::saveNumberScore(std::int64_t score, int top10Row, int beginRow, const QString& numberSuffix)
{
    // Set before Save_Score, since events keep running while the score window is up or the store
    // is busy, and game handlers must stop at once.
    ending_ = true;
    finishScore(Save_Score(scoreRequest(top10Row, beginRow, numberSuffix), score));
}

void ActivityWindow::saveTimeScore(const QString& elapsed, int top10Row, int beginRow)
{
    ending_ = true;
    finishScore(Save_Score(scoreRequest(top10Row, beginRow, {}), elapsed));
}

void ActivityWindow::finishScore(SaveScoreResult result)
{
    // A close or SIGTERM while the result waited for the store has unloaded it already.
    if (result == SaveScoreResult::ProgramEnded) return;
    // Every other outcome ends the activity: stored and shown, store missing, or store failed.
    unloadActivity();
}

}  // namespace activity
