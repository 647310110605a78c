// The tests every activity program has, compiled for each one by
// dvl_add_activity: its shipped configuration store, the window refusing a
// store short of the last caption row it reads, its window opening on a
// 1024 x 768 desktop, and the real program started as the main program starts
// it, then ended by SIGTERM or by losing its display.
#include DVL_ACTIVITY_WINDOW_HEADER
#include "activities/framework/testkit/ActivityTestKit.h"
#include "activities/framework/testkit/ActivityWindowTest.h"
#include "activities/framework/testkit/TextLayoutCheck.h"
#include "activities/framework/windows/FrameworkTexts.h"

#include "common/activityconfig/ActivityConfig.h"
#include "common/studylist/HandoffFiles.h"
#include "platform/files/TempFolder.h"

#include "TestEnvironment.h"
#include "WindowPlacement.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <map>

namespace {

const QString kProgram = QStringLiteral(DVL_ACTIVITY_PROGRAM);

}  // namespace

TEST(ShippedContent, EveryCaptionRowAndBothPanelPicturesInBothLanguages)
{
    const QString store = testsupport::programDir() + "/Activities/" + kProgram + ".cfg";
    EXPECT_EQ(activitytest::shippedConfigStoreProblems(store, DVL_ACTIVITY_LAST_CAPTION), QStringList());
}

class OlderConfigStore : public activitytest::ActivityWindowTest {};

TEST_F(OlderConfigStore, AStoreWithoutTheLastCaptionRowTheProgramReadsEndsItWithTheOlderVersionMessage)
{
    // The shipped store of an older program: one row short, every other row as shipped.
    const QString shipped = environment.appFolder + activityconfig::configStoreName(kProgram);
    const int rows = DVL_ACTIVITY_LAST_CAPTION - 1;
    environment.appFolder = testsupport::makeFolder("older");
    activitytest::makeConfigStore(environment.appFolder, kProgram,
                                  activityconfig::readCaptions(shipped, "English").rows().mid(0, rows),
                                  activityconfig::readCaptions(shipped, "Spanish").rows().mid(0, rows));

    DVL_ACTIVITY_WINDOW_CLASS window;
    EXPECT_FALSE(start(window, 3));
    EXPECT_EQ(endCodes, std::vector<int>{1});
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, activity::olderVersionText(window.setup().olderVersionName));
    EXPECT_FALSE(window.isVisible());
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_FALSE(QFile::exists(copyPath(slot))) << slot;
}

// The window in-process, started on the longest list the main program writes.
using ProgramWindow = activitytest::ActivityWindowTest;

TEST_F(ProgramWindow, WithTenPhrasesACentredWindowOpensCentredOnTheScreenFrameIncludedAndWhollyOnIt)
{
    clock.setAutoAdvance(true);  // a game that waits as it starts does not hold the test
    DVL_ACTIVITY_WINDOW_CLASS window;
    if (window.setup().centring == activity::Centring::None) GTEST_SKIP() << "it keeps its design position";
    ASSERT_TRUE(start(window, 10));
    QCoreApplication::processEvents();

    ASSERT_EQ(window.screen()->geometry().size(), QSize(1024, 768)) << "the desktop the tests run on";
    ASSERT_NE(window.frameGeometry(), window.geometry()) << "the test screen frames its windows";
    testsupport::expectFrameCentredOnItsScreen(window);
}

TEST_F(ProgramWindow, WithTenLongPhrasesEveryTextShowsWholeAndCoversNoOtherOne)
{
    clock.setAutoAdvance(true);
    DVL_ACTIVITY_WINDOW_CLASS window;
    if (!start(window, activitytest::longPhrases(), activitytest::longTranslations()))
        GTEST_SKIP() << "it refuses phrases this long; its own tests check the longest it takes";
    QCoreApplication::processEvents();
    const QStringList problems = activitytest::textLayoutProblems(window);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The real program started as the main program starts it, on a list of three
// phrases, with the files the main program leaves in the temporary and data folders.
class RealProgram : public ::testing::Test {
protected:
    static constexpr int kPhrases = 3;

    void SetUp() override
    {
        launch = activitytest::writeLaunch(temp, kPhrases, activitytest::makeUserStore(data));
        mainTempFiles = activitytest::fileContents(temp);
        mainDataFiles = activitytest::fileContents(data);
        ASSERT_EQ(mainTempFiles.size(), std::size_t{kPhrases + 1});
    }

    QString copy(int slot) const { return temp + studylist::soundFileName(program.processId(), slot); }

    // Starts the program and waits for its last sound copy. It handles SIGTERM
    // before it makes its first copy, so from then on a SIGTERM closes it as
    // closing its window does.
    void startUntilCopiesMade(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(DVL_ACTIVITY_EXECUTABLE), {launch.studyListName});
        ASSERT_TRUE(program.waitForStarted(10000));
        const QDeadlineTimer deadline(20000);
        while (!QFile::exists(copy(kPhrases)) && !deadline.hasExpired() && program.state() == QProcess::Running)
            QTest::qWait(10);
        ASSERT_TRUE(QFile::exists(copy(kPhrases))) << "the program made no sound copies";
        EXPECT_EQ(testsupport::readFile(copy(1)), activitytest::tinyWav(1));
    }

    void expectOnlyTheMainProgramsFilesLeft() const
    {
        for (int slot = 1; slot <= kPhrases; ++slot)
            EXPECT_FALSE(QFile::exists(copy(slot))) << slot;
        EXPECT_EQ(activitytest::fileContents(temp), mainTempFiles) << "only the main program's files, unchanged";
        EXPECT_EQ(activitytest::fileContents(data), mainDataFiles) << "closing before a finish stores nothing";
    }

    const QString temp = platform::tempFolder();
    const QString data = testsupport::makeFolder("data");
    activitytest::Launch launch;
    std::map<QString, QByteArray> mainTempFiles;
    std::map<QString, QByteArray> mainDataFiles;
    QProcess program;
};

TEST_F(RealProgram, SigtermDeletesItsSoundCopiesAndLeavesTheMainProgramsFilesUntouched)
{
    ASSERT_NO_FATAL_FAILURE(startUntilCopiesMade());
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    expectOnlyTheMainProgramsFilesLeft();
}

TEST_F(RealProgram, LosingItsDisplayEndsItWithoutLeavingItsSoundCopies)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "no Xvfb to open a display and take it away";
    // A display of its own, on a number the server picks and writes to its output.
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(10000));
    const QDeadlineTimer serverReady(10000);
    while (!server.canReadLine() && !serverReady.hasExpired()) server.waitForReadyRead(100);
    const QString display = QString::fromLatin1(server.readLine()).trimmed();
    ASSERT_FALSE(display.isEmpty()) << "Xvfb named no display";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", ":" + display);
    ASSERT_NO_FATAL_FAILURE(startUntilCopiesMade(environment));
    server.kill();
    ASSERT_TRUE(server.waitForFinished(10000));
    ASSERT_TRUE(program.waitForFinished(15000));
    expectOnlyTheMainProgramsFilesLeft();
}
