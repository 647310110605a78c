/*
 * GoogleTest tests for the administrator window frmAdmin. The fixture builds a data folder whose
 * user store holds two learners, records program ends through setEndFunction, and opens the window
 * with numbered captions and a counter of hand-off deletions. The tests check captions, column
 * widths and heading fit, the tree of pairs and result rows in each of the three views, the
 * administrator's colour, and the no-results node. They also check that a view that cannot be
 * built is reported, and that clearing asks two questions. Clearing either deletes the store and
 * its journal and ends with code 0, or keeps a store that is in use.
 */
#include "main/users/windows/frmAdmin.h"

#include "ScoreViewsFixture.h"
#include "TestEnvironment.h"
#include "UserStoreFixture.h"
#include "WindowTestKit.h"
#include "platform/store/Store.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace users::testing {
namespace {

using platform::ui::MessageAnswer;
using scoreviews::testing::addLearners;
using scoreviews::testing::addScores;

// A result's date as the results window shows it: the system's short regional form.
QString shown(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

class AdminWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        addLearners(store, {{"Zoë", "O'Brien", 7}, {"Ana", "Ruiz", 12}});
        // Ending the program is replaced by recording its code, so a test can check whether an end
        // was asked for.
        platform::ui::setEndFunction([this](int code) { endCodes.push_back(code); });
    }

    void addResults()
    {
        // Ana gets one Pairs score of 40. Zoë gets two Letter Scramble results, one timed at
        // 00:01:30 with no score and one scored 9; all three are for L'école.
        addScores(store, {{"Ana Ruiz", "Pairs", "L'école", 40, {}, "2026-03-01", "09:00:00"},
                          {"Zoë O'Brien", "Letter Scramble", "L'école", std::nullopt, "00:01:30", "2026-03-02",
                           "10:00:00"},
                          {"Zoë O'Brien", "Letter Scramble", "L'école", 9, {}, "2026-03-05", "13:00:00"}});
    }

    std::unique_ptr<frmAdmin> open()
    {
        // A store in use is given up at once rather than waited for.
        auto window = std::make_unique<frmAdmin>(
            AdminSetup{store, numberedCaptions(), "Dravolin French", [this] { ++handoffDeletions; }, 0});
        window->show();
        return window;
    }

    static void chooseView(frmAdmin& window, int index)
    {
        window.cboView()->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the test emits it as a user's choice would.
        emit window.cboView()->activated(index);
    }

    static QStringList texts(const QList<QTreeWidgetItem*>& items)
    {
        QStringList result;
        for (const QTreeWidgetItem* item : items) result << item->text(0);
        return result;
    }
    static QStringList roots(const QTreeWidget& tree)
    {
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) items << tree.topLevelItem(i);
        return texts(items);
    }
    static QStringList children(const QTreeWidgetItem& root)
    {
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < root.childCount(); ++i) items << root.child(i);
        return texts(items);
    }
    static std::vector<QStringList> rows(const QTreeWidget& list)
    {
        std::vector<QStringList> result;
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list.topLevelItem(i);
            result.push_back({item->text(0), item->text(1), item->text(2), item->text(3)});
        }
        return result;
    }
    static void click(QTreeWidget& tree, QTreeWidgetItem* item)
    {
        tree.scrollToItem(item);
        // Scrolls first so the item's visual rectangle is on screen, then clicks its centre.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    }

    const QString store = makeDataFolderWithStore() + "Users.dat";
    int handoffDeletions = 0;
    std::vector<int> endCodes;
};

TEST_F(AdminWindowTest, OpensWithItsCaptionsAndNoViewChosen)
{
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), caption(54));
    EXPECT_EQ(window->btnClearDatabase()->text(), caption(56));
    EXPECT_EQ(window->cboView()->count(), 3);
    EXPECT_EQ(window->cboView()->itemText(0), caption(50));
    EXPECT_EQ(window->cboView()->itemText(1), caption(46));
    EXPECT_EQ(window->cboView()->itemText(2), caption(10));
    // No view is chosen at start, so the tree has no items.
    EXPECT_EQ(window->cboView()->currentIndex(), -1);
    EXPECT_EQ(window->treeView1()->topLevelItemCount(), 0);
    const QTreeWidgetItem* header = window->listView1()->headerItem();
    EXPECT_EQ(header->text(1), caption(47));
    EXPECT_EQ(header->text(2), caption(48));
    EXPECT_EQ(header->text(3), caption(49));
    // The view's column, score, date, time.
    const int widthTwips[] = {1800, 1300, 1100, 1100};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(window->listView1()->columnWidth(column), platform::ui::twipsToPixelsX(widthTwips[column])) << column;
    // A date in any of these regional forms and a stored time show whole, beside
    // the item's text margins, in the program's own font.
    QFont font = window->listView1()->font();
    font.setFamily("Liberation Sans");
    const QFontMetricsF metrics(font);
    // Room for the item's focus frame margin plus one pixel on each side.
    const int margins = 2 * (window->listView1()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // A date with two-digit day and month is checked in each locale's short form.
    for (const char* locale : {"es_ES", "de_DE", "fr_FR", "en_US", "C"})
        EXPECT_LE(metrics.horizontalAdvance(QLocale(locale).toString(QDate(2026, 12, 10), QLocale::ShortFormat)) + margins,
                  window->listView1()->columnWidth(2))
            << locale;
    EXPECT_LE(metrics.horizontalAdvance("14:05:33") + margins, window->listView1()->columnWidth(3));
    for (int image = 1; image <= 43; ++image) EXPECT_FALSE(frmAdmin::treeImage(image).isNull()) << image;
}

// Each heading of the result list reads whole in both interface languages: the
// section's padding is 6 pixels each side and its border one.
TEST_F(AdminWindowTest, EveryShippedHeadingFitsItsColumn)
{
    for (const char* language : {"English", "Spanish"}) {
        SCOPED_TRACE(language);
        const startup::CaptionTable captions =
            startup::Get_Captions(testsupport::programDir() + "/Dravolin.tpl", language);
        frmAdmin window(AdminSetup{store, captions, "Dravolin French", [] {}, 0});
        window.show();
        const QTreeWidget& list = *window.listView1();
        QFont font = list.header()->font();
        font.setFamily("Liberation Sans");
        const QFontMetricsF metrics(font);
        // Column 0 is skipped because its heading changes with the chosen view.
        for (int column = 1; column < 4; ++column) {
            const QString heading = list.headerItem()->text(column);
            EXPECT_LE(metrics.horizontalAdvance(heading) + 13, list.columnWidth(column)) << heading.toStdString();
        }
    }
}

TEST_F(AdminWindowTest, EachViewShowsItsPairsAndTheirResults)
{
    addResults();
    struct Case {
        int view;
        QString column;
        QStringList roots;
        QStringList children;
        int root;
        int child;
        std::vector<QStringList> rows;
    };
    // View 0 nests learners, then games, then topic rows; view 1 nests games, topics, then
    // learners; view 2 nests topics, learners, then games. Every root is expected to hold the same
    // children, so pairs without results are listed too. The untimed score shows its time 00:01:30
    // in the score column.
    const std::vector<Case> cases{
        {0, caption(10), {"Zoë O'Brien", "Ana Ruiz"}, {"Letter Scramble", "Pairs"}, 0, 0,
         {{"L'école", "00:01:30", shown(QDate(2026, 3, 2)), "10:00:00"},
          {"L'école", "9", shown(QDate(2026, 3, 5)), "13:00:00"}}},
        {1, caption(50), {"Letter Scramble", "Pairs"}, {"L'école"}, 1, 0,
         {{"Ana Ruiz", "40", shown(QDate(2026, 3, 1)), "09:00:00"}}},
        {2, caption(46), {"L'école"}, {"Zoë O'Brien", "Ana Ruiz"}, 0, 1,
         {{"Pairs", "40", shown(QDate(2026, 3, 1)), "09:00:00"}}},
    };
    const auto window = open();
    QTreeWidget& tree = *window->treeView1();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        chooseView(*window, c.view);
        EXPECT_EQ(window->listView1()->headerItem()->text(0), c.column);
        ASSERT_EQ(roots(tree), c.roots);
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            EXPECT_EQ(children(*tree.topLevelItem(i)), c.children);
            EXPECT_TRUE(tree.topLevelItem(i)->font(0).bold());
            EXPECT_FALSE(tree.topLevelItem(i)->child(0)->font(0).bold());
        }
        QTreeWidgetItem* root = tree.topLevelItem(c.root);
        click(tree, root);
        // A click on a root must open it before its child can be clicked.
        ASSERT_TRUE(root->isExpanded());
        click(tree, root->child(c.child));
        EXPECT_EQ(rows(*window->listView1()), c.rows);
    }
}

TEST_F(AdminWindowTest, TheAdministratorIsBlueAndALearnerWithoutResultsHasEmptyPairs)
{
    addResults();
    const auto window = open();
    chooseView(*window, 0);
    QTreeWidget& tree = *window->treeView1();
    // The first learner root is expected in pure blue, the administrator's colour, and the second
    // not.
    EXPECT_EQ(tree.topLevelItem(0)->foreground(0).color(), QColor(0, 0, 255));
    EXPECT_NE(tree.topLevelItem(1)->foreground(0).color(), QColor(0, 0, 255));
    click(tree, tree.topLevelItem(0));
    click(tree, tree.topLevelItem(0)->child(0));
    // Zoë's Letter Scramble pair has both of her results.
    ASSERT_EQ(window->listView1()->topLevelItemCount(), 2);

    // Clicking a root only opens or closes it: the list keeps its rows.
    click(tree, tree.topLevelItem(0));
    EXPECT_FALSE(tree.topLevelItem(0)->isExpanded());
    EXPECT_EQ(window->listView1()->topLevelItemCount(), 2);

    click(tree, tree.topLevelItem(1));
    click(tree, tree.topLevelItem(1)->child(0));
    // The second learner has no Letter Scramble results, so her pair leaves the list empty.
    EXPECT_EQ(window->listView1()->topLevelItemCount(), 0);
}

TEST_F(AdminWindowTest, WithoutResultsEveryViewShowsTheNoResultsNode)
{
    const auto window = open();
    QTreeWidget& tree = *window->treeView1();
    const std::vector<QStringList> expected{
        {"Zoë O'Brien", "Ana Ruiz", caption(55)}, {caption(55)}, {caption(55)}};
    for (int view = 0; view < 3; ++view) {
        chooseView(*window, view);
        EXPECT_EQ(roots(tree), expected[view]) << view;
        QTreeWidgetItem* none = tree.topLevelItem(tree.topLevelItemCount() - 1);
        EXPECT_EQ(none->childCount(), 0);
        EXPECT_TRUE(none->icon(0).isNull());
        click(tree, none);
        EXPECT_EQ(window->listView1()->topLevelItemCount(), 0);
    }
}

TEST_F(AdminWindowTest, AViewThatCannotBeBuiltIsReportedAndTheWindowStays)
{
    const auto window = open();
    // Removing the store after the window has opened makes the next view fail to build.
    ASSERT_TRUE(QFile::remove(store));
    ShownMessage shown;
    // Captures the next message shown, so its text can be checked.
    answerNextMessage(shown);
    chooseView(*window, 1);
    EXPECT_FALSE(shown.text.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->treeView1()->topLevelItemCount(), 0);
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(AdminWindowTest, ClearingAsksTwiceAndEitherNoChangesNothing)
{
    addResults();
    const auto window = open();
    {
        // Enter in the window is not a press of the clear button.
        platform::ui::MessageBoxRecorder boxes;
        QTest::keyClick(window.get(), Qt::Key_Return);
        EXPECT_TRUE(boxes.shown().empty());
    }
    for (const std::vector<MessageAnswer>& answers :
         {std::vector<MessageAnswer>{MessageAnswer::No}, std::vector<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::No}}) {
        platform::ui::MessageBoxRecorder boxes;
        for (MessageAnswer answer : answers) boxes.queueAnswer(answer);
        QTest::mouseClick(window->btnClearDatabase(), Qt::LeftButton);
        ASSERT_EQ(boxes.shown().size(), answers.size());
        EXPECT_EQ(boxes.shown()[0].title, caption(56));
        EXPECT_EQ(boxes.shown()[0].text, caption(57) + " Dravolin French\n\n" + caption(58));
        EXPECT_EQ(boxes.shown()[0].buttons, platform::ui::MessageButtons::YesNo);
        if (answers.size() == 2) {
            EXPECT_EQ(boxes.shown()[1].text, "Dravolin French " + caption(59) + "\n\n" + caption(60));
        }
    }
    // After both refusals the store is still there and no hand-off file was deleted.
    EXPECT_TRUE(QFileInfo::exists(store));
    EXPECT_EQ(handoffDeletions, 0);
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(AdminWindowTest, ClearingDeletesTheStoreAndHandOffFilesThenEnds)
{
    addResults();
    // A journal file beside the store should go with it, while the unrelated Notes.txt should
    // stay.
    testsupport::writeFile(platform::Store::journalPath(store), "stale");
    const QString folder = QFileInfo(store).absolutePath();
    testsupport::writeFile(folder + "/Notes.txt", "kept");
    const auto window = open();
    platform::ui::MessageBoxRecorder boxes;  // Yes to both questions
    ShownMessage shown;
    answerNextMessage(shown);

    QTest::mouseClick(window->btnClearDatabase(), Qt::LeftButton);

    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(store));
    EXPECT_FALSE(QFileInfo::exists(platform::Store::journalPath(store)));
    EXPECT_TRUE(QFileInfo::exists(folder + "/Notes.txt"));
    EXPECT_EQ(handoffDeletions, 1);
    EXPECT_EQ(shown.text, caption(61));
    // After the final message, the program ends with code 0.
    EXPECT_EQ(endCodes, std::vector<int>{0});
}

TEST_F(AdminWindowTest, AStoreInUseIsReportedAndKept)
{
    platform::Store saver = platform::Store::open(store, platform::OpenMode::ReadWrite);
    platform::Transaction saving(saver, platform::TransactionKind::Immediate);
    // The uncommitted insert inside an immediate transaction keeps the store busy while the window
    // tries to clear it.
    saver.execute("INSERT INTO tblScores (tName) VALUES ('Ana Ruiz')");
    const auto window = open();
    platform::ui::MessageBoxRecorder boxes;

    QTest::mouseClick(window->btnClearDatabase(), Qt::LeftButton);

    // Two confirmations, then a third message reporting the store in use.
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_TRUE(boxes.shown()[2].text.contains("in use")) << boxes.shown()[2].text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(store));
    EXPECT_EQ(handoffDeletions, 0);
    EXPECT_TRUE(endCodes.empty());
    // Committing releases the store once the checks are done.
    saving.commit();
}

}  // namespace
}  // namespace users::testing
