// Start_Activity as an activity runs it: a launch written by the real writer,
// a configuration store beside the program, the end of the program observed.
#include "activities/framework/startup/ActivityWindow.h"

#include "common/studylist/HandoffFiles.h"
#include "activities/framework/testkit/ActivityTestKit.h"
#include "activities/framework/testkit/ModalDriver.h"
#include "activities/framework/windows/FrameworkTexts.h"
#include "activities/framework/windows/frmInstructions.h"
#include "activities/framework/windows/frmScores.h"
#include "platform/ui/EndProgram.h"
#include "platform/store/Store.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TestClock.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TimerTicks.h"
#include "common/schema/Schema.h"

#include "NamedPipe.h"
#include "QtTexts.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

using activity::ActivityWindow;

namespace {

// The pid the activity runs as; its copies are named with it, apart from the main program's copies
// under activitytest::kMainPid.
constexpr std::int64_t kActivityPid = 7070;

// An activity that records what the framework asked of it.
class ProbeActivity : public ActivityWindow {
public:
    using ActivityWindow::ActivityWindow;
    using ActivityWindow::ending;
    // Each hook appends its name, some with the window's state at that moment, so the order and
    // timing of the sequence can be compared.
    QStringList calls;
    // What afterCaptions returns; false makes the activity refuse to start once its captions are
    // read.
    bool passOwnCheck = true;
    // Counts paint events, to show the window still repaints while a score waits for the store.
    int paints = 0;
    std::string okButtonAfterStudyList;  // Qt's own text, before any caption is read

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        ActivityWindow::paintEvent(event);
    }
    void afterStudyList() override
    {
        calls << "afterStudyList";
        // Read here, after the study list and before any caption, to show Qt's translation is
        // already loaded in the list's interface language.
        okButtonAfterStudyList = testsupport::standardButtonText(QDialogButtonBox::Ok);
    }
    bool afterCaptions() override
    {
        calls << "afterCaptions";
        return passOwnCheck;
    }
    // The title is recorded to show the window caption is set before setUpActivity runs.
    void setUpActivity() override { calls << "setUp:" + windowTitle(); }
    // Records 1 when the window is already visible.
    void beforeInstructions() override { calls << QString("beforeInstructions:%1").arg(isVisible()); }
    void startGame() override { calls << "startGame"; }
    void runInstructions() override
    {
        calls << "instructions";
        ActivityWindow::runInstructions();
    }
};

class StartActivity : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets fresh temporary and program folders, so copies and stores never carry
        // over.
        environment.tempFolder = testsupport::makeFolder("tmp");
        environment.appFolder = testsupport::makeFolder("Activities");
        environment.pid = kActivityPid;
        setup.program = "02probe";
        // Rows of the instruction window's caption, button, title and body; lastCaption 14 means a
        // store must hold rows up to 14.
        setup.instructions = {13, 14, 2, 3};
        setup.lastCaption = 14;
        // Records each end code instead of ending the process, so Start_Activity returns false and
        // the test can go on checking.
        platform::ui::setEndFunction([this](int code) { endCodes.push_back(code); });
    }
    // Restores the default end function for the next test.
    void TearDown() override { platform::ui::setEndFunction({}); }

    // Where this activity's copy of a slot's sound is expected.
    QString copyPath(int slot) const { return environment.tempFolder + studylist::soundFileName(kActivityPid, slot); }

    activity::ActivityEnvironment environment;
    activity::ActivitySetup setup;
    std::vector<int> endCodes;
    // Records message boxes instead of showing them.
    platform::ui::MessageBoxRecorder boxes;
    // Answers the modal windows the sequence opens; its callbacks see each window while it is up.
    activitytest::ModalDriver modals;
};

}  // namespace

TEST_F(StartActivity, RunsTheCommonSequenceAndHandsOverToTheGame)
{
    // Twenty rows, enough for lastCaption 14.
    activitytest::makeConfigStore(environment.appFolder, "02probe", activitytest::numberedCaptions(20, "caption"));
    // A launch of three phrases whose slot 2 has no sound, as the checks on copy 2 below show.
    const auto launch = activitytest::writeLaunch(environment.tempFolder, 3, "/data/Users.dat", {2});

    ProbeActivity window(setup);
    QString instructionCaption;
    modals.onInstructions = [&](frmInstructions& instructions) { instructionCaption = instructions.windowTitle(); };
    ASSERT_TRUE(window.Start_Activity({launch.studyListName}, environment));

    // The title at setUp already holds caption 2 and the version, the window is visible before
    // beforeInstructions, and the instructions run before startGame.
    EXPECT_EQ(window.calls, QStringList({"afterStudyList", "afterCaptions",
                                         "setUp:Lessondesk French - caption 2 " DVL_TEST_VERSION, "beforeInstructions:1",
                                         "instructions", "startGame"}));
    EXPECT_EQ(instructionCaption, "caption 13");
    // Rows 2, 3 and 14 give the title, body and button texts, in that order.
    EXPECT_EQ(modals.instructions, QStringList({"caption 2", "caption 3", "caption 14"}));
    EXPECT_TRUE(endCodes.empty());
    EXPECT_TRUE(boxes.shown().empty());

    EXPECT_EQ(window.mProgramCode, "dvlfre");
    EXPECT_EQ(window.mUserName, "Ana Diaz");
    EXPECT_EQ(window.mSubject, "Colours");
    EXPECT_EQ(window.mUserStore, "/data/Users.dat");
    EXPECT_EQ(window.phraseCount(), 3);
    EXPECT_EQ(window.mCaptions.count(), 20);
    EXPECT_EQ(window.phrases().size(), 3u) << "nothing before or after the phrases";
    EXPECT_EQ(window.phrases()[0], (activity::ActivityPhrase{"phrase 1, with a comma", "translation 1", "", copyPath(1)}));
    EXPECT_EQ(window.phrases()[2], (activity::ActivityPhrase{"phrase 3, with a comma", "translation 3", "", copyPath(3)}));
    // Copy 1 holds the same bytes as the sound the launch wrote for slot 1.
    EXPECT_EQ(testsupport::readFile(copyPath(1)), activitytest::tinyWav(1));
    // A phrase whose sound is missing is still studied; its copy simply does not exist.
    EXPECT_EQ(window.phrases()[1].sound, copyPath(2));
    EXPECT_FALSE(QFileInfo::exists(copyPath(2)));
    EXPECT_FALSE(window.ending());

    // Closing the window deletes this program's copies and nothing of the main program's.
    window.close();
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_TRUE(window.ending());
    // What remains is the main program's copies for slots 1 and 3 and the study list itself.
    QStringList left = activitytest::filesIn(environment.tempFolder);
    QStringList mainFiles{studylist::soundFileName(activitytest::kMainPid, 1),
                          studylist::soundFileName(activitytest::kMainPid, 3), launch.studyListName};
    left.sort();
    mainFiles.sort();
    EXPECT_EQ(left, mainFiles);
}

TEST_F(StartActivity, QtsOwnTextsSpeakTheStudyListsInterfaceLanguageBeforeAnyCaption)
{
    // Needs Qt's Spanish translation installed; without it the Spanish case would also read "OK".
    ASSERT_TRUE(testsupport::qtSpanishInstalled());
    activitytest::makeConfigStore(environment.appFolder, "02probe", activitytest::numberedCaptions(20, "caption"));
    // Spanish first, then English, so the second case also shows a later load replaces the earlier
    // language.
    for (const auto& [language, ok] : {std::pair{edition::InterfaceLanguage::Spanish, "Aceptar"},
                                       std::pair{edition::InterfaceLanguage::English, "OK"}}) {
        SCOPED_TRACE(edition::interfaceLanguageName(language).toStdString());
        const auto launch = activitytest::writeLaunch(environment.tempFolder, 2, "/data/Users.dat", {}, language);
        ProbeActivity window(setup);
        ASSERT_TRUE(window.Start_Activity({launch.studyListName}, environment));
        EXPECT_EQ(window.okButtonAfterStudyList, ok);
        // Closed so its copies are gone before the next launch.
        window.close();
    }
}

TEST_F(StartActivity, AnEmptyCommandLineEndsSilentlyBeforeReadingAnything)
{
    ProbeActivity window(setup);
    // No argument at all: the sequence stops before any file is read, with code 0 and no box.
    EXPECT_FALSE(window.Start_Activity({}, environment));
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(window.calls.isEmpty());
    // The window was never shown.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartActivity, AStudyListThatCannotBeReadEndsWithItsOwnMessageAndNoCopies)
{
    activitytest::makeConfigStore(environment.appFolder, "02probe", activitytest::numberedCaptions(20, "caption"));
    const auto launch = activitytest::writeLaunch(environment.tempFolder, 2, "/data/Users.dat");
    // A list whose count line is 11, outside 1 to 10.
    const QString tooMany = testsupport::writeFile(
        environment.tempFolder + "~dvl9.txt",
        "1\r\ndvlfre\r\nT\r\nEnglish\r\nFrench\r\nA B\r\nS\r\n11\r\n/u\r\nEMPTY\r\nEMPTY\r\nEMPTY\r\nEMPTY\r\nEMPTY\r\n0\r\n");
    QByteArray hugeCount = testsupport::readFile(launch.studyListPath);
    // The count line "2" becomes ten million nines.
    hugeCount.replace("\r\n2\r\n", "\r\n" + QByteArray(10'000'000, '9') + "\r\n");
    testsupport::writeFile(environment.tempFolder + "~dvl10.txt", hugeCount);
    QByteArray longPhrase = testsupport::readFile(launch.studyListPath);
    // Finds the first line starting with a quote after the "0" line; + 3 steps past CR, LF and the
    // quote, so the w's land inside the first phrase.
    const qsizetype firstPhrase = longPhrase.indexOf("\r\n\"", longPhrase.indexOf("\r\n0\r\n")) + 3;
    longPhrase.insert(firstPhrase, QByteArray(10'000, 'w'));
    testsupport::writeFile(environment.tempFolder + "~dvl11.txt", longPhrase);
    QByteArray otherLanguage = testsupport::readFile(launch.studyListPath);
    // English becomes a language name other than English or Spanish.
    otherLanguage.replace("\r\nEnglish\r\n", "\r\nFrançais\r\n");
    testsupport::writeFile(environment.tempFolder + "~dvl12.txt", otherLanguage);
    // Each case is the single argument; "only blanks" is refused with a message, unlike an empty
    // command line.
    const std::vector<std::pair<const char*, QString>> cases{
        {"missing", "~dvl4444.txt"},
        {"a count line of ten million digits", "~dvl10.txt"},
        {"only blanks", "   "},
        {"count outside 1 to 10", "~dvl9.txt"},
        {"a phrase of ten thousand characters", "~dvl11.txt"},
        {"an interface language other than English or Spanish", "~dvl12.txt"},
        {"outside the folder", "../" + launch.studyListName},
    };
    for (const auto& [name, argument] : cases) {
        SCOPED_TRACE(name);
        endCodes.clear();
        const std::size_t before = boxes.shown().size();
        ProbeActivity window(setup);
        EXPECT_FALSE(window.Start_Activity({argument}, environment));
        // Every case ends with code 1 and exactly one new box: the study-list message, under 600
        // characters, with no hook run and no copy made.
        EXPECT_EQ(endCodes, std::vector<int>{1});
        ASSERT_EQ(boxes.shown().size(), before + 1);
        const QString text = boxes.shown().back().text;
        EXPECT_TRUE(text.startsWith("This activity cannot start")) << text.left(300).toStdString();
        EXPECT_LT(text.size(), 600) << "values are quoted in part only";
        EXPECT_NE(text, activity::olderVersionText());
        EXPECT_TRUE(window.calls.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(copyPath(1)));
    }
    // The refused list itself is left in the folder.
    EXPECT_TRUE(QFileInfo::exists(tooMany));
}

TEST_F(StartActivity, AnUnreadableConfigurationStoreEndsWithTheOlderVersionMessageAndDeletesTheCopies)
{
    // The launch names Spanish as the interface language, so the messages are expected in Spanish.
    const auto launch = activitytest::writeLaunch(environment.tempFolder, 2, "/data/Users.dat", {},
                                                    edition::InterfaceLanguage::Spanish);
    // rows is how many rows the store has, spanish the values of its Spanish column, failure a
    // piece of the box title.
    struct Case {
        const char* name;
        int rows;
        QStringList spanish;
        int lastCaption;
        QString olderVersionName;
        QString expected;
        QString failure;  // in the message box title
    };
    const QStringList twelve = activitytest::numberedCaptions(12, "fila");
    // The message itself is in the interface language the study list names.
    const QString older = "Lo sentimos, pero está usando una versión antigua de esta actividad, que no es compatible "
                          "con los demás módulos. Descargue una actualización GRATUITA desde www.dravolin.example.";
    const QString olderPopper = "Lo sentimos, pero está usando una versión antigua de Popper, que no es compatible "
                                "con los demás módulos. Descargue una actualización GRATUITA desde www.dravolin.example.";
    // The first two stores have three rows but Spanish values for two; the third has every value
    // but stops at 12 while the activity reads to 13.
    const std::vector<Case> cases{
        // Row 3 has no Spanish value.
        {"a row with no value", 3, {"a", "b"}, 3, "", older, "La fila de texto 3 de"},
        {"named activity", 3, {"a", "b"}, 3, "Popper", olderPopper, "La fila de texto 3 de"},
        // A store of an older program: every row has a value, the last one read is missing.
        {"a row the program reads is not there", 12, twelve, 13, "", older, "Falta la fila de texto 13 de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endCodes.clear();
        // The store is rebuilt for each case with the case's rows and Spanish values.
        activitytest::makeConfigStore(environment.appFolder, "02probe", activitytest::numberedCaptions(c.rows, "row"),
                                      c.spanish);
        // A name set here changes the message wording, as the second case expects.
        setup.olderVersionName = c.olderVersionName;
        setup.lastCaption = c.lastCaption;
        ProbeActivity window(setup);
        EXPECT_FALSE(window.Start_Activity({launch.studyListName}, environment));
        EXPECT_EQ(endCodes, std::vector<int>{1});
        ASSERT_FALSE(boxes.shown().empty());
        const auto& box = boxes.shown().back();
        EXPECT_EQ(box.text, c.expected);
        EXPECT_EQ(box.icon, platform::ui::MessageIcon::Exclamation);
        EXPECT_TRUE(box.title.contains(c.failure)) << box.title.toStdString();  // the failure's description
        // Only afterStudyList ran: the captions fail after the list is read, and its copies are
        // gone afterwards.
        EXPECT_EQ(window.calls, QStringList{"afterStudyList"});
        EXPECT_FALSE(QFileInfo::exists(copyPath(1)));
        EXPECT_FALSE(QFileInfo::exists(copyPath(2)));
    }

    // A file that is not a store, or a damaged one, is named in the interface
    // language, never in the store engine's English.
    const QString cfg = environment.appFolder + "02probe.cfg";
    // Row 3 is the last one read, so the three-row store of the damaged case holds enough rows.
    setup.lastCaption = 3;
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged store" : "not a store");
        QFile::remove(cfg);
        if (damaged) {
            activitytest::makeConfigStore(environment.appFolder, "02probe", activitytest::numberedCaptions(3, "row"));
            QFile file(cfg);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // 200 bytes overwritten from offset 100 of a valid store damage it.
            file.seek(100);
            file.write(QByteArray(200, '\xee'));
        } else {
            // Repeated text in place of a store.
            testsupport::writeFile(cfg, QByteArray("Querida Ana:\n").repeated(400));
        }
        ProbeActivity window(setup);
        EXPECT_FALSE(window.Start_Activity({launch.studyListName}, environment));
        ASSERT_FALSE(boxes.shown().empty());
        const QString title = boxes.shown().back().title;
        // The title names the file and the reason in Spanish.
        EXPECT_EQ(title, "No se puede abrir el archivo de datos \"" + cfg + "\": " +
                             (damaged ? "el archivo está dañado" : "el archivo no es un archivo de datos de este programa"));
        EXPECT_TRUE(boxes.shown().back().text.startsWith("Lo sentimos, pero está usando una versión antigua de"))
            << boxes.shown().back().text.toStdString();
    }

    // A named pipe or a folder in place of the store is refused before anything
    // opens it: a pipe would keep the activity waiting for a writer before any window.
    setup.olderVersionName.clear();
    for (const bool namedPipe : {true, false}) {
        SCOPED_TRACE(namedPipe ? "a named pipe" : "a folder");
        endCodes.clear();
        QFile::remove(cfg);
        // The pipe takes the store's path while it lives.
        std::optional<testsupport::NamedPipe> pipe;
        if (namedPipe)
            pipe.emplace(cfg);
        else
            QDir().mkdir(cfg);
        ProbeActivity window(setup);
        bool started = true;
        const auto start = [&] { started = window.Start_Activity({launch.studyListName}, environment); };
        // hangs runs start and reports whether it blocked; it must not.
        if (pipe)
            EXPECT_FALSE(pipe->hangs(start));
        else
            start();
        EXPECT_FALSE(started);
        EXPECT_EQ(endCodes, std::vector<int>{1});
        ASSERT_FALSE(boxes.shown().empty());
        // Both end with the plain older-version message and the store's path in the title.
        EXPECT_EQ(boxes.shown().back().text, activity::olderVersionText());
        EXPECT_TRUE(boxes.shown().back().title.contains(cfg)) << boxes.shown().back().title.toStdString();
        EXPECT_FALSE(QFileInfo::exists(copyPath(1)));
        // The folder is removed so the store path is free again.
        if (!pipe) QDir().rmdir(cfg);
    }
}

TEST_F(StartActivity, AnActivitysOwnCheckMayEndItAndTheCopiesGoToo)
{
    activitytest::makeConfigStore(environment.appFolder, "02probe", activitytest::numberedCaptions(20, "caption"));
    const auto launch = activitytest::writeLaunch(environment.tempFolder, 2, "/data/Users.dat");
    ProbeActivity window(setup);
    // The activity refuses in afterCaptions.
    window.passOwnCheck = false;
    EXPECT_FALSE(window.Start_Activity({launch.studyListName}, environment));
    // Nothing after afterCaptions runs.
    EXPECT_EQ(window.calls, QStringList({"afterStudyList", "afterCaptions"}));
    // Code 0: a refusal by the activity itself shows no framework message.
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_FALSE(QFileInfo::exists(copyPath(1)));
}

TEST_F(StartActivity, AScoreIsKeptShownAndEndsTheActivity)
{
    activitytest::makeConfigStore(environment.appFolder, "02probe", activitytest::numberedCaptions(20, "caption"));
    // A real user store with the user tables, closed at the end of the block before the activity
    // opens it.
    const QString store = testsupport::makeFolder("data") + "Users.dat";
    {
        platform::Store users = platform::Store::create(store);
        schema::createUserTables(users);
    }
    const auto launch = activitytest::writeLaunch(environment.tempFolder, 2, store);
    ProbeActivity window(setup);
    ASSERT_TRUE(window.Start_Activity({launch.studyListName}, environment));

    QStringList shown;
    bool endingWhileShown = false;
    // Runs while the score window is up: records whether the activity is ending, gathers its label
    // texts, then closes it and ticks its timer until it has slid out, with a limit of 1000.
    modals.onScores = [&](frmScores& scores) {
        endingWhileShown = window.ending();
        for (auto* label : scores.findChildren<QLabel*>()) shown << label->text();
        scores.close();  // the close box slides the window out as OK does
        platform::ui::tickTimerUntil(*scores.Timer1(), [&scores] { return !scores.isVisible(); }, 1000);
    };
    EXPECT_FALSE(window.ending());
    // Top-ten row 8, begin row 7, and "%" after the number.
    window.saveNumberScore(80, 8, 7, "%");
    EXPECT_EQ(endCodes, std::vector<int>{0});
    // No game handler runs while the score window is up.
    EXPECT_TRUE(endingWhileShown);
    // Row 8's caption appears in the score window.
    EXPECT_TRUE(shown.contains("caption 8"));
    EXPECT_FALSE(QFileInfo::exists(copyPath(1)));
    // One row, stored under caption 2 and the list's subject.
    const auto rows = activitytest::scoreRows(store, "tName, numberScore, tActivity, tSubject");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["numberScore"].toInt(), 80);
    EXPECT_EQ(rows[0]["tActivity"].toText(), "caption 2");
    EXPECT_EQ(rows[0]["tSubject"].toText(), "Colours");
}

TEST_F(StartActivity, ACloseOrSigtermWhileTheResultWaitsForALockedStoreEndsItAtOnceWithNothingWritten)
{
    // A test clock set to advance by itself; the time from the end to the return is read on it.
    platform::ui::TestClock clock;
    clock.setAutoAdvance(true);
    activitytest::makeConfigStore(environment.appFolder, "02probe", activitytest::numberedCaptions(20, "caption"));
    const QString store = testsupport::makeFolder("data") + "Users.dat";
    {
        platform::Store users = platform::Store::create(store);
        schema::createUserTables(users);
    }
    // The store's bytes before the save, to show nothing was written.
    const QByteArray before = testsupport::readFile(store);
    struct Case {
        const char* name;
        std::function<void(ProbeActivity&)> end;
    };
    // The two ways out: closing the window, or SIGTERM sent to this process, which is handled from
    // the event loop.
    const std::vector<Case> cases{
        {"closing the window", [](ProbeActivity& window) { window.close(); }},
        {"SIGTERM", [](ProbeActivity&) { ::kill(::getpid(), SIGTERM); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endCodes.clear();
        const auto launch = activitytest::writeLaunch(environment.tempFolder, 2, store);
        ProbeActivity window(setup);
        ASSERT_TRUE(window.Start_Activity({launch.studyListName}, environment));

        // Another program holds the store; while the result waits the window
        // is asked to repaint, then ended.
        platform::Store holder = platform::Store::open(store, platform::OpenMode::ReadWrite);
        // An exclusive transaction keeps the store locked, so the save has to wait.
        holder.execute("BEGIN EXCLUSIVE");
        int paintsAsked = -1;
        qint64 endedAt = -1;
        int ticks = 0;
        QTimer events;
        // Fires during the wait: on tick 2 it notes the paint count and asks for a repaint, on
        // tick 5 it notes the time and ends the activity.
        QObject::connect(&events, &QTimer::timeout, [&] {
            ++ticks;
            if (ticks == 2) {
                paintsAsked = window.paints;
                window.update();
            } else if (ticks == 5) {
                endedAt = clock.monotonicMs();
                c.end(window);
            }
        });
        events.start(0);
        // Returns once the end has been handled, with the store still locked.
        window.saveNumberScore(80, 8, 7, "%");
        events.stop();

        EXPECT_EQ(endCodes, std::vector<int>{0});
        ASSERT_GE(endedAt, 0) << "the wait ran no events";
        // A repaint happened during the wait.
        EXPECT_GT(window.paints, paintsAsked);
        // The end is acted on within 1000 ms of the clock.
        EXPECT_LT(clock.monotonicMs() - endedAt, 1000);
        EXPECT_TRUE(boxes.shown().empty());  // no sentence: the program ended
        // No score window was shown.
        EXPECT_TRUE(modals.scores.empty());
        EXPECT_FALSE(QFileInfo::exists(copyPath(1)));
        holder.execute("ROLLBACK");
        holder.close();
        // After the rollback the store is byte for byte as before and has no journal left.
        EXPECT_EQ(testsupport::readFile(store), before);
        EXPECT_FALSE(QFileInfo::exists(platform::Store::journalPath(store)));
    }
}

TEST_F(StartActivity, AMissingUserStoreEndsTheActivityWithoutStoringOrShowing)
{
    activitytest::makeConfigStore(environment.appFolder, "02probe", activitytest::numberedCaptions(20, "caption"));
    const QString gone = testsupport::makeFolder("data") + "Users.dat";
    // The launch names a user store that does not exist.
    const auto launch = activitytest::writeLaunch(environment.tempFolder, 1, gone);
    ProbeActivity window(setup);
    ASSERT_TRUE(window.Start_Activity({launch.studyListName}, environment));
    // A time score; rows 11 and 10 are caption rows.
    window.saveTimeScore("00:01:00", 11, 10);
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_TRUE(boxes.shown().empty());
    // The missing store is not created.
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_FALSE(QFileInfo::exists(copyPath(1)));
}

TEST_F(StartActivity, ATemporaryFolderThatIsNotSafeEndsWithTheStudyListMessage)
{
    // The suite's private folder has been replaced by a link to somewhere else.
    const QString elsewhere = testsupport::makeFolder("elsewhere");
    // Replaces the suite's private folder under XDG_RUNTIME_DIR with a link to another folder.
    ASSERT_TRUE(QFile::link(elsewhere, qEnvironmentVariable("XDG_RUNTIME_DIR") + "/dravolin"));
    ProbeActivity window(setup);
    // Without an environment the real one is resolved and fails on the link; the argument is not
    // empty, so that step is reached.
    EXPECT_FALSE(window.Start_Activity({"~dvl5150.txt"}));
    EXPECT_EQ(endCodes, std::vector<int>{1});
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith("This activity cannot start"));
    EXPECT_TRUE(window.calls.isEmpty());
}
