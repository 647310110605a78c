/*
 * A gtest fixture that runs an activity window in-process on a written launch. SetUp makes a
 * temporary folder and a user store and routes each request to end the program into endCodes;
 * TearDown removes that hook and resets the Qt translations. Each start overload writes a launch
 * in the current interfaceLanguage into launch and passes its study-list name to Start_Activity.
 * The remaining helpers read back sounds played, score rows stored and score windows shown.
 */
#include "activities/framework/testkit/ActivityWindowTest.h"

#include "common/studylist/HandoffFiles.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/QtTranslations.h"

#include "TestEnvironment.h"

namespace activitytest {

void ActivityWindowTest::SetUp()
{
    environment.tempFolder = testsupport::makeFolder("runtime-temp");
    // The trailing "/" is needed because file names are appended to these folders directly.
    environment.appFolder = testsupport::programDir() + "/Activities/";
    // The activity's pid differs from kMainPid in the launch, so copyPath names the activity's own
    // copies, not the main program's sound files.
    environment.pid = kActivityPid;
    userStore = makeUserStore(testsupport::makeFolder("data"));
    // The lambda captures this; TearDown clears it so it never outlives the fixture.
    platform::ui::setEndFunction([this](int code) { endCodes.push_back(code); });
}

void ActivityWindowTest::TearDown()
{
    platform::ui::setEndFunction({});
    // A Spanish start leaves no Spanish texts to the next test.
    platform::ui::loadQtTranslations(QLocale::English);
}

bool ActivityWindowTest::start(activity::ActivityWindow& window, int count)
{
    // Each call replaces launch; interfaceLanguage has to be set before start to take effect.
    launch = writeLaunch(environment.tempFolder, count, userStore, {}, interfaceLanguage);
    return startOn(window);
}

bool ActivityWindowTest::start(activity::ActivityWindow& window, const QStringList& phrases)
{
    launch = writeLaunch(environment.tempFolder, phrases, userStore, {}, interfaceLanguage);
    return startOn(window);
}

bool ActivityWindowTest::start(activity::ActivityWindow& window, const QStringList& phrases,
                               const QStringList& translations)
{
    launch = writeLaunch(environment.tempFolder, phrases, userStore, translations, interfaceLanguage);
    return startOn(window);
}

bool ActivityWindowTest::startOn(activity::ActivityWindow& window)
{
    // Only the study list's file name, not its path, is passed as the single argument.
    return window.Start_Activity({launch.studyListName}, environment);
}

QString ActivityWindowTest::copyPath(int slot) const
{
    return environment.tempFolder + studylist::soundFileName(kActivityPid, slot);
}

std::vector<platform::Row> ActivityWindowTest::scoreRows(const QString& columns) const
{
    return activitytest::scoreRows(userStore, columns);
}

void ActivityWindowTest::expectOneScoreRow(const std::vector<ScoreCell>& cells) const
{
    QStringList columns;
    for (const ScoreCell& cell : cells) columns.append(cell.column);
    const auto rows = scoreRows(columns.join(QStringLiteral(", ")));
    // ASSERT_EQ returns only from this helper, so a wrong row count skips the cell checks but not
    // the rest of the test.
    ASSERT_EQ(rows.size(), 1u);
    for (const ScoreCell& cell : cells)
        EXPECT_EQ(rows[0][cell.column].toText(), cell.text) << cell.column.toStdString();
}

QStringList ActivityWindowTest::shownScoreRow(const QString& top10)
{
    EXPECT_EQ(modals.scores.size(), 1u);
    // The EXPECT records the failure; returning early avoids indexing an empty list.
    if (modals.scores.size() != 1) return {};
    EXPECT_EQ(modals.scores[0].top10, top10);
    EXPECT_EQ(modals.scores[0].rows.size(), 1u);
    if (modals.scores[0].rows.size() != 1) return {};
    EXPECT_EQ(modals.scores[0].selected, 0);
    return modals.scores[0].rows[0];
}

QStringList ActivityWindowTest::soundLines()
{
    // Empty lines, including one left by a trailing newline, are dropped.
    return testsupport::soundRecord().split('\n', Qt::SkipEmptyParts);
}

}  // namespace activitytest
