// The probe activity started as the main program starts an activity: a study
// list written by the real writer in the private temporary folder, one argument.
#include "ProbeLaunch.h"

#include "activities/framework/scores/SaveScore.h"
#include "common/studylist/HandoffFiles.h"
#include "platform/store/Store.h"

#include "NamedPipe.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <map>

// Runs the first probe test once for each signal value listed in the instantiation below.
class FrameworkProbeSignal : public ::testing::TestWithParam<int> {};

TEST_P(FrameworkProbeSignal, CopiesItsSoundsShowsItsInstructionsAndOnTheSignalDeletesOnlyItsCopies)
{
    ProbeLaunch probe(FRAMEWORK_PROBE, testsupport::sandboxDir() + "/program");
    const auto launch = probe.writeLaunch(4, {3});  // slot 3's sound is missing: it still studies
    // Snapshots the temp folder and the user store before the start, to compare the final state
    // with them.
    const auto mainFiles = activitytest::fileContents(probe.tempFolder());
    const QByteArray userStore = testsupport::readFile(probe.userStore());

    ASSERT_TRUE(probe.start(launch.studyListName));
    const QString shown = probe.waitForLine("INSTRUCTIONS ");
    // The INSTRUCTIONS line carries the window caption, and the checks below run only once it has
    // been printed.
    ASSERT_EQ(shown, "INSTRUCTIONS Lessondesk French - Probe 1.0.0") << probe.lines().join("\n").toStdString();

    const qint64 pid = probe.process().processId();
    for (int slot : {1, 2, 4}) {
        // Each copy is named from the probe's process id and slot and must hold that slot's tiny
        // WAV.
        EXPECT_EQ(testsupport::readFile(probe.tempFolder() + studylist::soundFileName(pid, slot)),
                  activitytest::tinyWav(slot));
    }
    EXPECT_FALSE(QFileInfo::exists(probe.tempFolder() + studylist::soundFileName(pid, 3)));

    ::kill(static_cast<pid_t>(pid), GetParam());  // as closing the main window
    ASSERT_TRUE(probe.process().waitForFinished(10000));
    EXPECT_EQ(probe.process().exitStatus(), QProcess::NormalExit);
    // A normal exit with code 0 shows the signal went through the program's own ending rather than
    // killing it outright.
    EXPECT_EQ(probe.process().exitCode(), 0);
    // The copies are gone, the main program's files as they were.
    EXPECT_EQ(activitytest::fileContents(probe.tempFolder()), mainFiles);
    EXPECT_EQ(testsupport::readFile(probe.userStore()), userStore);
}

// Names the cases after the signal so that a failure reads SIGTERM or SIGINT rather than an index.
INSTANTIATE_TEST_SUITE_P(FrameworkProbe, FrameworkProbeSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGINT"; });

TEST(FrameworkProbe, ASigtermWhileItIsBlockedOutsideItsEventLoopEndsItWithinThreeSecondsWithItsCopiesGone)
{
    ProbeLaunch probe(FRAMEWORK_PROBE, testsupport::sandboxDir() + "/program");
    const auto launch = probe.writeLaunch(3);
    const auto mainFiles = activitytest::fileContents(probe.tempFolder());
    // The probe is pointed at a named pipe that nothing writes to, so it blocks outside its event
    // loop once it prints BLOCKING.
    const testsupport::NamedPipe pipe(testsupport::sandboxDir() + "/never");

    ASSERT_TRUE(probe.start(launch.studyListName, {"DVL_PROBE_BLOCK=" + pipe.path()}));
    ASSERT_EQ(probe.waitForLine("BLOCKING"), "BLOCKING") << probe.lines().join("\n").toStdString();
    const qint64 pid = probe.process().processId();
    // Slot 3's copy exists before the signal, so the unchanged folder afterwards shows it was
    // removed.
    ASSERT_TRUE(QFileInfo::exists(probe.tempFolder() + studylist::soundFileName(pid, 3)));

    QElapsedTimer ending;
    ending.start();
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    ASSERT_TRUE(probe.process().waitForFinished(10000));
    EXPECT_LT(ending.elapsed(), 3000);
    // A crash exit status with the copies still gone within three seconds: the signal ended the
    // process itself while its event loop could not run.
    EXPECT_EQ(probe.process().exitStatus(), QProcess::CrashExit) << "ended by the signal itself";
    EXPECT_EQ(activitytest::fileContents(probe.tempFolder()), mainFiles) << "its copies are gone, nothing else";
}

TEST(FrameworkProbe, AScoreItSavesIsKeptAmongTheBestTenAndShownSelected)
{
    ProbeLaunch probe(FRAMEWORK_PROBE, testsupport::sandboxDir() + "/program");
    {
        // Ten scores, 10 to 100, are seeded for one user and the Probe activity, so the probe's 55
        // must push one out to enter the best ten.
        platform::Store store = platform::Store::open(probe.userStore(), platform::OpenMode::ReadWrite);
        for (int score = 10; score <= 100; score += 10) {
            scores::saveNumberScore(store, {"Bo Lee", "Colours", "Probe"}, score);
        }
    }
    const auto launch = probe.writeLaunch(2);
    const auto mainFiles = activitytest::fileContents(probe.tempFolder());

    // DVL_PROBE_SCORE=55 has the probe save a score of 55 and print the score window's rows.
    ASSERT_TRUE(probe.start(launch.studyListName, {"DVL_PROBE_SCORE=55"}));
    ASSERT_TRUE(probe.process().waitForFinished(20000));
    EXPECT_EQ(probe.process().exitCode(), 0);
    // Waits for the tenth row, because the process can finish before all of its output has been
    // read.
    probe.waitForLine("SCORE 10|");
    QStringList scores = probe.lines().filter(QRegularExpression("^SCORE "));
    ASSERT_EQ(scores.size(), 10) << probe.lines().join("\n").toStdString();
    // Ranked from the top, 100, 90, 80, 70 and 60 come first, so 55 is the sixth row and the only
    // one marked with "|*".
    EXPECT_EQ(scores[5], "SCORE 6|Ana Diaz|55 points|*");
    EXPECT_EQ(scores[9], "SCORE 10|Bo Lee|20 points");  // the lowest, 10, made room
    EXPECT_EQ(scores.filter("|*").size(), 1);

    const auto rows = platform::Store::open(probe.userStore(), platform::OpenMode::ReadOnly)
                          .query("SELECT COUNT(*), MIN(numberScore) FROM tblScores WHERE tActivity = 'Probe'");
    // The store itself holds only ten probe scores, not just the listing.
    EXPECT_EQ(rows[0][0].toInt(), 10);
    EXPECT_EQ(rows[0][1].toInt(), 20);
    EXPECT_EQ(activitytest::fileContents(probe.tempFolder()), mainFiles);
}

TEST(FrameworkProbe, ASigtermWhileItsResultWaitsForALockedStoreEndsItWithinASecondWithNothingWritten)
{
    ProbeLaunch probe(FRAMEWORK_PROBE, testsupport::sandboxDir() + "/program");
    const auto launch = probe.writeLaunch(2);
    const auto mainFiles = activitytest::fileContents(probe.tempFolder());
    const QByteArray userStore = testsupport::readFile(probe.userStore());
    // This connection holds an exclusive transaction, so the probe's save is refused; SAVING then
    // WAITING mark that point.
    platform::Store holder = platform::Store::open(probe.userStore(), platform::OpenMode::ReadWrite);
    holder.execute("BEGIN EXCLUSIVE");  // another program writing to it

    ASSERT_TRUE(probe.start(launch.studyListName, {"DVL_PROBE_SCORE=55"}));
    ASSERT_EQ(probe.waitForLine("SAVING"), "SAVING") << probe.lines().join("\n").toStdString();
    ASSERT_EQ(probe.waitForLine("WAITING"), "WAITING") << probe.lines().join("\n").toStdString();
    ASSERT_EQ(probe.process().state(), QProcess::Running);
    QElapsedTimer ending;
    ending.start();
    ::kill(static_cast<pid_t>(probe.process().processId()), SIGTERM);
    ASSERT_TRUE(probe.process().waitForFinished(10000));
    // A normal exit in under a second shows the waiting save gives way to the signal; the
    // unchanged store bytes show nothing was written.
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_EQ(probe.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.process().exitCode(), 0);

    // The transaction is ended and the connection closed before the file's bytes are compared.
    holder.execute("ROLLBACK");
    holder.close();
    EXPECT_EQ(testsupport::readFile(probe.userStore()), userStore);
    EXPECT_EQ(activitytest::fileContents(probe.tempFolder()), mainFiles);
}

TEST(FrameworkProbe, AResultThatWaitedForALockedStoreIsStoredAndItsScoreWindowAnswered)
{
    ProbeLaunch probe(FRAMEWORK_PROBE, testsupport::sandboxDir() + "/program");
    const auto launch = probe.writeLaunch(2);
    platform::Store holder = platform::Store::open(probe.userStore(), platform::OpenMode::ReadWrite);
    holder.execute("BEGIN EXCLUSIVE");

    ASSERT_TRUE(probe.start(launch.studyListName, {"DVL_PROBE_SCORE=55"}));
    ASSERT_EQ(probe.waitForLine("SAVING"), "SAVING") << probe.lines().join("\n").toStdString();
    // The result has been refused and waits for the store.
    ASSERT_EQ(probe.waitForLine("WAITING"), "WAITING") << probe.lines().join("\n").toStdString();
    ASSERT_EQ(probe.process().state(), QProcess::Running);
    // Releasing the lock lets the waiting save go through with no further prompting.
    holder.execute("ROLLBACK");
    holder.close();

    // It goes on by itself: the score window is shown, answered, and the probe ends.
    ASSERT_TRUE(probe.process().waitForFinished(20000)) << probe.lines().join("\n").toStdString();
    EXPECT_EQ(probe.process().exitCode(), 0);
    probe.waitForLine("SCORE ");
    // The user store starts empty, so 55 is the only row and ranks first.
    EXPECT_EQ(probe.lines().filter(QRegularExpression("^SCORE ")), QStringList({"SCORE 1|Ana Diaz|55 points|*"}));
    const auto rows = platform::Store::open(probe.userStore(), platform::OpenMode::ReadOnly)
                          .query("SELECT numberScore FROM tblScores");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 55);
}
