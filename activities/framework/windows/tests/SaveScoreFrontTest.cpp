// Save_Score: the result offered to the top ten, the list shown with the new
// row selected, the outcomes that end the activity without a list, and the wait
// for a store another program holds locked.
#include "activities/framework/windows/SaveScoreFront.h"

#include "activities/framework/windows/ShapeButton.h"
#include "activities/framework/windows/frmScores.h"
#include "activities/framework/testkit/ActivityTestKit.h"
#include "activities/framework/testkit/ModalDriver.h"
#include "platform/store/Store.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/QtTranslations.h"
#include "platform/ui/TestClock.h"
#include "platform/ui/Timer.h"
#include "common/schema/Schema.h"

#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using activity::SaveScoreResult;

namespace {

// Creates the store at Users.dat in the test folder and adds the user tables, so it holds no
// scores yet.
QString makeUserStore()
{
    const QString path = testsupport::makeFolder("data") + "Users.dat";
    platform::Store store = platform::Store::create(path);
    schema::createUserTables(store);
    return path;
}

// The same request serves every test; with the " points" suffix a number score of 35 shows as "35
// points".
activity::ScoreRequest request(const QString& store)
{
    activity::ScoreRequest r;
    r.userStorePath = store;
    r.userName = "Ana O'Neil";
    r.subject = "Colours 'n' shapes";  // apostrophes are values, never SQL
    r.activity = "Jumbler";
    r.top10Caption = "Top ten";
    r.beginCaption = "Continue";
    r.numberSuffix = " points";
    r.random01 = platform::RandomSource::scripted({});
    return r;
}

// Renders each row as position|name|score, with "|*" added to the selected row, so one comparison
// checks order, cells and selection together.
QStringList lines(const QTreeWidget& list)
{
    QStringList result;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        result << item->text(0) + "|" + item->text(1) + "|" + item->text(2) + (item->isSelected() ? "|*" : "");
    }
    return result;
}

}  // namespace

TEST(SaveScoreFront, AFirstResultIsKeptAndShownSelectedAtPositionOne)
{
    // A fixed clock makes the stored date and time exact, so they can be compared as text.
    platform::ui::TestClock clock(QDateTime(QDate(2024, 5, 6), QTime(14, 30, 5)));
    const QString store = makeUserStore();
    QStringList shown;
    QString top10, subject, begin;
    activitytest::ModalDriver modals;
    // The callback reads the window while it is shown modally; the copies are checked after
    // Save_Score returns.
    modals.onScores = [&](frmScores& window) {
        shown = lines(*window.ListView1());
        top10 = window.lblTop10()->text();
        subject = window.lblSubject()->text();
        begin = window.lblBegin()->text();
    };
    EXPECT_EQ(activity::Save_Score(request(store), std::int64_t{35}), SaveScoreResult::Shown);
    EXPECT_EQ(shown, QStringList{"1|Ana O'Neil|35 points|*"});
    EXPECT_EQ(top10, "Top ten");
    EXPECT_EQ(subject, "Colours 'n' shapes");
    // The caption carries the line break that saveAndShow puts in front of it.
    EXPECT_EQ(begin, "\r\nContinue");

    const auto rows = activitytest::scoreRows(store, "tName, numberScore, tSubject, tActivity, nDate, nTime");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["tActivity"].toText(), "Jumbler");
    EXPECT_EQ(rows[0]["nDate"].toText(), "2024-05-06");  // the replaceable clock's date
    EXPECT_EQ(rows[0]["nTime"].toText(), "14:30:05");
}

TEST(SaveScoreFront, AWorseTimeThanTenKeptIsNotStoredAndNothingIsSelected)
{
    platform::ui::TestClock clock;
    const QString store = makeUserStore();
    activity::ScoreRequest r = request(store);
    r.activity = "Studybook";
    activitytest::ModalDriver modals;
    // Times from 00:04:00 to 00:04:09 fill the group, and each one is kept because fewer than ten
    // rows are stored at that point.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(activity::Save_Score(r, QString("00:04:%1").arg(i, 2, 10, QChar('0'))), SaveScoreResult::Shown);
    }
    QStringList shown;
    modals.onScores = [&](frmScores& window) { shown = lines(*window.ListView1()); };
    // 00:04:11 is longer than the longest kept time, 00:04:09, so it is not stored, but the list
    // of ten is still shown.
    EXPECT_EQ(activity::Save_Score(r, QString("00:04:11")), SaveScoreResult::Shown);
    ASSERT_EQ(shown.size(), 10);
    EXPECT_FALSE(shown.join(",").contains("*"));     // nothing selected
    EXPECT_EQ(shown[9], "10|Ana O'Neil|00:04:09");  // times show as they are, without the suffix
}

TEST(SaveScoreFront, AMissingUserStoreStoresNothingAndShowsNothing)
{
    const QString missing = testsupport::makeFolder("gone") + "Users.dat";
    platform::ui::MessageBoxRecorder boxes;
    EXPECT_EQ(activity::Save_Score(request(missing), std::int64_t{5}), SaveScoreResult::StoreMissing);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(SaveScoreFront, AStoreThatFailsIsReportedInPlainWordsAndLeftAlone)
{
    const QString folder = testsupport::makeFolder("bad");
    // 4096 bytes of 'x' are not a store, so the save throws and reaches the message path.
    const QString notAStore = testsupport::writeFile(folder + "Users.dat", QByteArray(4096, 'x'));
    const QString noScoreTable = folder + "Empty.dat";
    // A real store with no score table fails in the save itself, not when it is opened.
    platform::Store::create(noScoreTable).executeScript("CREATE TABLE other (x TEXT);");
    const QByteArray emptyBytes = testsupport::readFile(noScoreTable);
    struct Case {
        QString store;
        QLocale::Language language;
        QString shown;
        QByteArray bytes;
    };
    const Case cases[] = {
        {notAStore, QLocale::Spanish, "Lo sentimos, no se pudo guardar su resultado.", QByteArray(4096, 'x')},
        {noScoreTable, QLocale::English, "Sorry, your result could not be saved.", emptyBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        platform::ui::loadQtTranslations(c.language);
        platform::ui::MessageBoxRecorder boxes;
        const activity::ScoreRequest r = request(c.store);
        const QString errors = testsupport::captureStderr([&] {
            EXPECT_EQ(activity::Save_Score(r, std::int64_t{5}), SaveScoreResult::StoreFailed);
        });
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, c.shown);
        EXPECT_EQ(boxes.shown()[0].title, "Jumbler");
        EXPECT_TRUE(errors.contains(c.store)) << errors.toStdString();  // the detail is for whoever looks into it
        // Both failures leave the file byte for byte as it was.
        EXPECT_EQ(testsupport::readFile(c.store), c.bytes);
    }
    // Restores English for the tests that follow.
    platform::ui::loadQtTranslations(QLocale::English);
}

namespace {

// A second connection that holds the whole store locked, as another program
// writing to it does, until released.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const QString& path) : store_(platform::Store::open(path, platform::OpenMode::ReadWrite))
    {
        // Opening an exclusive transaction keeps other connections from using the store until it
        // is committed.
        store_.execute("BEGIN EXCLUSIVE");
    }
    void release()
    {
        // Commits only while a transaction is open, so calling release a second time does nothing.
        if (store_.inTransaction()) store_.execute("COMMIT");
    }

private:
    platform::Store store_;
};

// Lists each stored row as the name and number score joined by a space, in the order the rows are
// read back.
QStringList storedScores(const QString& store)
{
    QStringList scores;
    for (const auto& row : activitytest::scoreRows(store, "tName, numberScore"))
        scores << row["tName"].toText() + " " + row["numberScore"].toText();
    return scores;
}

}  // namespace

// The one test here in real time: the lock is held for six seconds by the clock on the wall.
TEST(SaveScoreFront, AResultWaitsForAStoreLockedLongerThanAMomentAndIsStored)
{
    const QString store = makeUserStore();
    activitytest::ModalDriver modals;
    platform::ui::MessageBoxRecorder boxes;
    ExclusiveHolder holder(store);
    // A precise timer: a coarse one may fire up to 5 % early.
    QTimer::singleShot(6000, Qt::PreciseTimer, [&] { holder.release(); });
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(activity::Save_Score(request(store), std::int64_t{35}), SaveScoreResult::Shown);
    EXPECT_GE(waited.elapsed(), 5900);
    EXPECT_EQ(storedScores(store), QStringList{"Ana O'Neil 35"});
    // Exactly one score window was shown, after the wait, and no message box appeared.
    EXPECT_EQ(modals.scores.size(), 1u);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(SaveScoreFront, AStoreLockedPastTheLimitGivesTheSentenceAndKeepsItsRows)
{
    platform::ui::TestClock clock;
    // Each wait advances the test clock instead of sleeping, so thirty seconds of waiting pass at
    // once.
    clock.setAutoAdvance(true);  // waiting takes no real time
    const QString store = makeUserStore();
    activitytest::ModalDriver modals;
    // Two results are stored first, so the test can show that a failed attempt leaves them alone.
    for (std::int64_t score : {10, 20}) ASSERT_EQ(activity::Save_Score(request(store), score), SaveScoreResult::Shown);
    const QByteArray before = testsupport::readFile(store);

    platform::ui::MessageBoxRecorder boxes;
    ExclusiveHolder holder(store);
    const qint64 start = clock.monotonicMs();
    const QString errors = testsupport::captureStderr(
        [&] { EXPECT_EQ(activity::Save_Score(request(store), std::int64_t{35}), SaveScoreResult::StoreFailed); });
    const qint64 waited = clock.monotonicMs() - start;
    // The save gives up after 30 to 31 seconds of clock time.
    EXPECT_GE(waited, 30000);
    EXPECT_LE(waited, 31000);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Sorry, your result could not be saved.");
    EXPECT_TRUE(errors.contains("another program")) << errors.toStdString();

    holder.release();
    // The locked attempt changed no byte of the store.
    EXPECT_EQ(testsupport::readFile(store), before);
    EXPECT_EQ(storedScores(store), QStringList({"Ana O'Neil 10", "Ana O'Neil 20"}));
}
