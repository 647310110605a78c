/*
 * Drives SubjectTreeView through a shown SubjectTreeWidget with QTest mouse and key events,
 * checking that the widget's items mirror the SubjectTree and that clicks, double-clicks, keyboard
 * moves, right presses and expansion reach the model's rules. The fixture writes one installed
 * subject of ten phrases and a custom store with a ten-phrase Pets group, builds the tree, and
 * shows the widget before each test. Icons come from a lambda that records each picture it is
 * asked for and returns an empty QIcon.
 */
#include "main/core/subjects/view/SubjectTreeView.h"
#include "main/core/subjects/view/SubjectTreeWidget.h"

#include "SubjectFixtures.h"
#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

namespace subjects {
namespace {

using namespace subjects::testing;

class SubjectTreeViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stores are written before tree.build() so that the build lists them.
        makeSubjectStore(settings.installedSubjectsDir + "animals.fre", tenPhrases("a"));
        makeCustomStore(settings.virtualSubjectsDir + "Mine.vfre", {{"Pets", tenPhrases("p")}});
        tree.build();
        widget.resize(400, 600);
        widget.show();
        // Waits until the widget is exposed, because clicks before that land on no item.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    QPoint centreOf(NodeId node)
    {
        QTreeWidgetItem* item = view.itemFor(node);
        // Scrolls first: an item outside the viewport has a rectangle off screen, and a click
        // there would miss it.
        widget.scrollToItem(item);
        return widget.visualItemRect(item).center();
    }
    void click(NodeId node, Qt::MouseButton button = Qt::LeftButton)
    {
        // Events go to the viewport, the child widget that draws the items and receives their
        // mouse input.
        QTest::mouseClick(widget.viewport(), button, {}, centreOf(node));
    }
    NodeId installedSubject() const
    {
        return tree.nodes().children(tree.topFolder(NodeKind::InstalledFolder)).front();
    }

    RecordingHooks recorded;
    SubjectSettings settings = sandboxSettings();
    // Declared after recorded and settings because its constructor uses both, and members are
    // built in declaration order.
    SubjectTree tree{SubjectContext(settings, recorded.hooks()),
                     platform::RandomSource::scripted({})};
    std::vector<int> iconsAsked;
    SubjectTreeWidget widget;
    // Built after tree and widget for the same reason; it registers as the tree's change listener
    // before SetUp calls build, so the build's nodes reach the widget through sync.
    SubjectTreeView view{tree, widget, [this](int image) {
                             iconsAsked.push_back(image);
                             return QIcon();
                         }};
};

TEST_F(SubjectTreeViewTest, ItemsFollowTheModel)
{
    // Three top folders plus the custom store Mine.
    ASSERT_EQ(widget.topLevelItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QTreeWidgetItem* item = widget.topLevelItem(i);
        const TreeNode* node = tree.node(SubjectTreeView::nodeOf(item));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(item->text(0), node->text);
        EXPECT_TRUE(item->font(0).bold());
    }
    EXPECT_EQ(widget.topLevelItem(3)->text(0), "Mine");
    EXPECT_EQ(widget.topLevelItem(3)->child(0)->text(0), "Pets");
    EXPECT_FALSE(widget.topLevelItem(3)->child(0)->font(0).bold());
    EXPECT_EQ(widget.currentItem(), view.itemFor(tree.topFolder(NodeKind::InstalledFolder)));
    // The closed custom-store picture was requested from the icon provider.
    EXPECT_NE(std::find(iconsAsked.begin(), iconsAsked.end(), images::CustomClosed), iconsAsked.end());
}

TEST_F(SubjectTreeViewTest, EveryClickRunsTheRulesEvenOnTheSelectedNode)
{
    const NodeId random = tree.topFolder(NodeKind::RandomSubjectFolder);
    click(random);
    ASSERT_EQ(tree.nodes().children(random).size(), 1u);
    // tree.select only changes the selection, so the drawn subject stays in place.
    tree.select(random);  // back to the folder by program: no click rules run
    ASSERT_EQ(tree.nodes().children(random).size(), 1u);
    // Clicking the already selected folder still runs its rule, which closes it and removes the
    // drawn subject.
    click(random);  // the selected node again
    EXPECT_EQ(tree.nodes().children(random).size(), 0u);
    EXPECT_EQ(view.itemFor(random)->childCount(), 0);
}

TEST_F(SubjectTreeViewTest, ClickingASubjectShowsItsPhrases)
{
    click(tree.topFolder(NodeKind::InstalledFolder));
    const NodeId subject = installedSubject();
    click(subject);
    QTreeWidgetItem* item = view.itemFor(subject);
    ASSERT_EQ(item->childCount(), 10);
    EXPECT_TRUE(item->isExpanded());
    EXPECT_EQ(item->child(0)->text(0), "a 1");
    EXPECT_EQ(widget.currentItem(), item);
}

// A subject's phrases join the widget in one insertion, each item already showing
// its text: a change to an item in the widget costs a search among all rows,
// which made a subject of many phrases take minutes to open.
TEST_F(SubjectTreeViewTest, ASubjectsPhrasesJoinTheWidgetInOneInsertionAlreadyShown)
{
    std::vector<PhraseRow> rows;
    // 300 rows, enough that inserting them one by one would show up as many insertions.
    for (int key = 1; key <= 300; ++key) rows.push_back({key, QString("p %1").arg(key), QString("t %1").arg(key), std::nullopt});
    makeSubjectStore(settings.installedSubjectsDir + "zoo.fre", rows);
    bool changedOnDisk = true;
    // The store is added after the build, so a forced refresh is needed for Zoo to appear.
    tree.Refresh_Subjects(changedOnDisk);
    click(tree.topFolder(NodeKind::InstalledFolder));
    const NodeId subject = tree.nodes().children(tree.topFolder(NodeKind::InstalledFolder)).back();
    ASSERT_EQ(tree.node(subject)->text, "Zoo");
    QSignalSpy inserted(widget.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(widget.model(), &QAbstractItemModel::dataChanged);

    click(subject);

    QTreeWidgetItem* item = view.itemFor(subject);
    ASSERT_EQ(item->childCount(), 300);
    EXPECT_EQ(item->child(299)->text(0), "t 300");
    ASSERT_EQ(inserted.count(), 1);
    // rowsInserted carries the parent, first and last rows; 0 and 299 mean all 300 phrases arrived
    // in one insertion.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 299);
    // The subject's own item may change (its picture when selected), no phrase's.
    for (const QList<QVariant>& change : changed) {
        // The node id is read from Qt::UserRole of the changed index; any change must belong to a
        // non-phrase node.
        const TreeNode* node = tree.node(change.at(0).toModelIndex().data(Qt::UserRole).toInt());
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->tag.isPhrase()) << node->text.toStdString();
    }
}

TEST_F(SubjectTreeViewTest, ADoubleClickIsOneClickThenADoubleClick)
{
    QSignalSpy doubled(&view, &SubjectTreeView::doubleClicked);
    const NodeId random = tree.topFolder(NodeKind::RandomSubjectFolder);
    // Through the window, so the press, release, press, release become a real double-click.
    QTest::mouseDClick(widget.windowHandle(), Qt::LeftButton, {},
                       widget.viewport()->mapTo(&widget, centreOf(random)));
    // One child: the first press and release toggled the folder, and the release that ends the
    // double-click was not counted again.
    EXPECT_EQ(tree.nodes().children(random).size(), 1u);  // toggled once, not twice
    ASSERT_EQ(doubled.count(), 1);
    // The double-click signal carries the model's selected node, not the item under the pointer.
    EXPECT_EQ(doubled.at(0).at(0).toInt(), tree.selected());

    // A click after the double-click counts again.
    click(random);
    // The next press clears the double-click state, so this click closes the folder again.
    EXPECT_EQ(tree.nodes().children(random).size(), 0u);
}

TEST_F(SubjectTreeViewTest, MovingWithTheKeyboardCountsAsAClick)
{
    click(tree.topFolder(NodeKind::InstalledFolder));
    click(tree.topFolder(NodeKind::InstalledFolder));  // closed again
    // From the closed installed folder, Down moves to the random folder; the widget reports that
    // move as a click.
    QTest::keyClick(&widget, Qt::Key_Down);
    const NodeId random = tree.topFolder(NodeKind::RandomSubjectFolder);
    EXPECT_EQ(tree.nodes().children(random).size(), 1u);  // its click rule ran
}

TEST_F(SubjectTreeViewTest, TheRightButtonSelectsThePhraseUnderThePointerAndOffersItsMenu)
{
    QSignalSpy menu(&view, &SubjectTreeView::phraseMenuRequested);
    click(tree.topFolder(NodeKind::InstalledFolder));
    click(installedSubject());
    const NodeId phrase = tree.nodes().children(installedSubject()).at(2);
    click(phrase);
    ASSERT_EQ(tree.selected(), phrase);

    const NodeId other = tree.nodes().children(installedSubject()).at(5);
    const std::size_t childrenBefore = tree.nodes().children(installedSubject()).size();
    // A right press on an unselected phrase selects it first and then offers its menu at the
    // pointer.
    click(other, Qt::RightButton);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toInt(), other);
    EXPECT_EQ(tree.selected(), other);
    EXPECT_EQ(widget.currentItem(), view.itemFor(other));

    // From a folder, the right button on a phrase selects it and offers its menu;
    // on a subject or a folder it selects the node and offers nothing, running no
    // click rule (the folder stays as it was).
    tree.select(tree.topFolder(NodeKind::InstalledFolder));
    // Right-clicking the phrase while the folder is selected still selects it and offers the menu.
    click(phrase, Qt::RightButton);
    EXPECT_EQ(menu.count(), 2);
    EXPECT_EQ(tree.selected(), phrase);
    click(installedSubject(), Qt::RightButton);
    click(tree.topFolder(NodeKind::InstalledFolder), Qt::RightButton);
    EXPECT_EQ(menu.count(), 2);
    EXPECT_EQ(tree.selected(), tree.topFolder(NodeKind::InstalledFolder));
    EXPECT_TRUE(tree.node(tree.topFolder(NodeKind::InstalledFolder))->expanded);
    // The right presses on the subject and the folder ran no click rule: the folder is still
    // expanded and the subject kept its phrases.
    EXPECT_EQ(tree.nodes().children(installedSubject()).size(), childrenBefore);
}

TEST_F(SubjectTreeViewTest, ExpandingInTheWidgetChangesTheFolderPicture)
{
    const NodeId store = tree.nodes().roots().at(3);
    // Expanding through the widget, outside a sync, reaches the model's Expand.
    widget.expandItem(view.itemFor(store));
    EXPECT_TRUE(tree.node(store)->expanded);
    EXPECT_EQ(tree.node(store)->image, images::CustomOpen);
    widget.collapseItem(view.itemFor(store));
    EXPECT_EQ(tree.node(store)->image, images::CustomClosed);
}

TEST_F(SubjectTreeViewTest, ARebuildReplacesTheItems)
{
    bool changed = true;
    // Forces a rebuild; the view must drop the old items, whose nodes no longer exist.
    tree.Refresh_Subjects(changed);
    ASSERT_EQ(widget.topLevelItemCount(), 4);
    for (int i = 0; i < widget.topLevelItemCount(); ++i)
        EXPECT_NE(tree.node(SubjectTreeView::nodeOf(widget.topLevelItem(i))), nullptr);
}

}  // namespace
}  // namespace subjects
