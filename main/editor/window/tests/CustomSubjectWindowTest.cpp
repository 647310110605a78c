// The editor window driven as a learner would: clicks, typing, keys, the popup
// menu, and drops handed over as the custom tree reports them.
#include "main/editor/window/frmCustomSubject.h"

#include "EditorFixture.h"
#include "main/core/windows/frmMsgBox.h"
#include "main/editor/window/EditorTreeWidgets.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerTicks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace editor::testing {
namespace {

// Opens the window as the program does and finds items by their text through the controller's
// models.
class CustomSubjectWindow : public EditorFixture {
protected:
    frmCustomSubject& openWindow()
    {
        // The two callbacks record their calls in closing, so a test can check what closing the
        // editor asked for.
        CustomSubjectSetup setup{settings, programDir, &subjectsChanged, [this] { closing << "refresh"; },
                                 [this] { closing << "show main"; }};
        window = new frmCustomSubject(std::move(setup));
        // Form_Load before show, as the window needs.
        window->Form_Load();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
    ~CustomSubjectWindow() override { delete window; }

    QTreeWidgetItem* customItem(const QString& text) const
    {
        // named finds the node in the model; the window maps it to the tree's item, which is null
        // when no node has that text.
        return window->customItem(named(window->controller().customTree(), text));
    }
    QTreeWidgetItem* installedItem(const QString& text) const
    {
        return window->installedItem(named(window->controller().installedTree(), text));
    }
    static void click(QTreeWidget* tree, QTreeWidgetItem* item, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(item);
        // Scrolled first, so the centre of the item's rect lies inside the viewport and the click
        // lands on it.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), button, {}, tree->visualItemRect(item).center());
    }
    // The label editor reports what was typed after two turns of the event loop.
    static void settle()
    {
        // Three turns cover the two that the queued report needs.
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    }
    // Types each character as a key press with its text (also letters with accents).
    static void type(QWidget* box, const QString& text)
    {
        for (const QChar ch : text) {
            // The line edit inserts the event's text whatever the key code, so accented letters
            // such as é type as they are.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
    }
    static void pressDelete(QWidget* tree, bool autoRepeat)
    {
        // The auto-repeat flag marks the held-key presses that the custom tree ignores.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(tree, &press);
    }

    platform::ui::MessageBoxRecorder boxes;
    frmCustomSubject* window = nullptr;
};

TEST_F(CustomSubjectWindow, ARenameByTypingRenamesTheStoreAndEscapeOnlyCancels)
{
    makeStore("Mine", {{"Pets", {}}});
    openWindow();
    CustomTreeWidget* tree = window->TreeVirtual();
    click(tree, customItem("Mine"));
    EXPECT_TRUE(window->btnNewSubject()->isEnabled());
    QTest::mouseClick(window->btnRename(), Qt::LeftButton);
    QLineEdit* edit = tree->labelEditor();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), "Mine");
    edit->selectAll();
    type(edit, "Zoo d'été");
    // Escape closes the editor without committing, so no text is reported and no file, label or
    // change flag moves.
    QTest::keyClick(edit, Qt::Key_Escape);
    settle();
    EXPECT_EQ(storeFiles(), QStringList{"Mine.vfre"});
    EXPECT_EQ(customItem("Mine")->text(0), "Mine");
    EXPECT_FALSE(subjectsChanged);

    QTest::mouseClick(window->btnRename(), Qt::LeftButton);
    edit = tree->labelEditor();
    ASSERT_TRUE(edit);
    edit->selectAll();
    type(edit, "Zoo d'été");
    EXPECT_EQ(edit->text(), "Zoo d'été");
    // Return commits; after settle the store file, the model's tag and the shown label all carry
    // the new name.
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(storeFiles(), QStringList{"Zoo d'été.vfre"});
    ASSERT_TRUE(customItem("Zoo d'été"));
    EXPECT_EQ(window->controller().customTree().node(named(window->controller().customTree(), "Zoo d'été"))->tag.file,
              "Zoo d'été.vfre");
    EXPECT_TRUE(subjectsChanged);
}

TEST_F(CustomSubjectWindow, ADropReportedByTheCustomTreeCopiesThePressedSubject)
{
    installSubjects();
    makeStore("Mine", {});
    openWindow();
    CustomTreeWidget* tree = window->TreeVirtual();
    // The drag carries no node, so this press, which selects Colours, is what the drop copies.
    QTest::mousePress(window->TreeSubjects()->viewport(), Qt::LeftButton, {},
                      window->TreeSubjects()->visualItemRect(installedItem("Colours")).center());
    const QPoint onMine = tree->visualItemRect(customItem("Mine")).center();
    // The tree's report is emitted directly; the window cannot tell it from a real drag.
    emit tree->dragMoved(onMine);
    EXPECT_EQ(customItem("Mine")->background(0), window->palette().highlight());
    // Mine lies in neither scroll band, so no scroll ticks start.
    EXPECT_FALSE(window->Timer1().isEnabled());
    // y of 2 pixels lies in the top 100-twip band, so the scroll timer starts.
    emit tree->dragMoved({onMine.x(), 2});  // the top band scrolls
    EXPECT_TRUE(window->Timer1().isEnabled());
    emit tree->dropped(onMine);

    EXPECT_FALSE(window->Timer1().isEnabled());
    EXPECT_EQ(storedSubjects("Mine"), QStringList{"Colours"});
    QTreeWidgetItem* mine = customItem("Mine");
    ASSERT_EQ(mine->childCount(), 1);
    EXPECT_TRUE(mine->isExpanded());
    EXPECT_EQ(mine->child(0)->text(0), "Colours");
    ASSERT_EQ(mine->child(0)->childCount(), 3);
    EXPECT_EQ(mine->child(0)->child(2)->text(0), "\"summer\" blue");
    // After the drop the highlight is gone, and the copy brought the subject's three phrases with
    // it.
    EXPECT_EQ(mine->background(0), QBrush());
    EXPECT_EQ(installedItem("Colours")->childCount(), 0);  // the installed tree lost nothing
    EXPECT_TRUE(boxes.shown().empty());
}

// The editor is disabled while an installed subject's phrases load.
TEST_F(CustomSubjectWindow, AfterAnInstalledSubjectLoadsTheDownKeySelectsItsFirstPhrase)
{
    installSubjects();
    openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTreeWidget* tree = window->TreeSubjects();
    click(tree, installedItem("Colours"));
    ASSERT_EQ(installedItem("Colours")->childCount(), 3);
    ASSERT_EQ(QApplication::focusWidget(), tree);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), installedItem("red"));
    EXPECT_EQ(window->controller().installedTree().selected(),
              named(window->controller().installedTree(), "red"));
}

TEST_F(CustomSubjectWindow, OnlyNewFolderIsEnabledUntilTheLearnerClicksACustomNode)
{
    makeStore("Mine", {{"Pets", {}}});
    openWindow();
    CustomTreeWidget* tree = window->TreeVirtual();
    // The tree shows Mine as current, yet the controller counts nothing selected, so only New
    // Folder is enabled and Delete does nothing.
    EXPECT_EQ(tree->currentItem(), customItem("Mine"));
    const auto enabled = [this] {
        QList<bool> states;
        for (QPushButton* button : {window->btnNewFolder(), window->btnNewSubject(), window->btnRename(),
                                    window->btnDelete()})
            states << button->isEnabled();
        for (QAction* item : window->mnuEdit()->actions()) states << item->isEnabled();
        return states;  // the buttons, then the popup items: new folder, new subject, delete, rename
    };
    // Four buttons, then the four popup items in menu order.
    EXPECT_EQ(enabled(), (QList<bool>{true, false, false, false, true, false, false, false}));
    tree->setFocus();
    pressDelete(tree, false);
    EXPECT_EQ(storeFiles(), QStringList{"Mine.vfre"});

    click(tree, customItem("Mine"));
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true, true, true, true, true, true}));
}

TEST_F(CustomSubjectWindow, HoldingDeleteDeletesOnceAndTheRightButtonActsOnTheNodePointedAt)
{
    makeStore("Mine", {});
    makeStore("Other", {});
    makeStore("Third", {});
    openWindow();
    CustomTreeWidget* tree = window->TreeVirtual();
    click(tree, customItem("Mine"));
    pressDelete(tree, false);
    // The two repeat presses are ignored, so only Mine goes; nothing is selected after, so Delete
    // turns off.
    pressDelete(tree, true);
    pressDelete(tree, true);
    EXPECT_EQ(storeFiles(), (QStringList{"Other.vfre", "Third.vfre"}));
    EXPECT_FALSE(window->btnDelete()->isEnabled());

    click(tree, customItem("Other"));
    // The right press selects Third, so the popup acts on it, not on Other.
    click(tree, customItem("Third"), Qt::RightButton);
    EXPECT_EQ(tree->currentItem(), customItem("Third"));
    // Position 2 is Delete by the order buildControls adds the items.
    QAction* remove = window->mnuEdit()->actions().at(2);
    EXPECT_EQ(remove->text(), "#24");
    EXPECT_TRUE(remove->isEnabled());
    // The menu is closed and the action triggered directly, which runs the same connection as
    // choosing it.
    window->mnuEdit()->close();
    remove->trigger();
    EXPECT_EQ(storeFiles(), QStringList{"Other.vfre"});
}

TEST_F(CustomSubjectWindow, ARefusedNameIsShownAndTheSameNodeIsEditedAgain)
{
    makeStore("Mine", {});
    makeStore("Other", {});
    openWindow();
    CustomTreeWidget* tree = window->TreeVirtual();
    click(tree, customItem("Mine"));
    QTest::mouseClick(window->btnRename(), Qt::LeftButton);
    QLineEdit* edit = tree->labelEditor();
    ASSERT_TRUE(edit);
    edit->selectAll();
    // Other is already a store's name, so the rename is refused.
    QTest::keyClicks(edit, "Other");
    QString shown;
    // The refusal shows in the message window; the learner presses OK. The
    // learner looks at each turn of the event loop, so no wall-clock time passes.
    QTimer learner;
    // The message window holds the event loop while it is up, so a zero-interval timer plays the
    // learner: it reads the text and presses OK.
    QObject::connect(&learner, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<frmMsgBox*>(top); box && box->isVisible()) {
                shown = box->lblMsg()->text();
                learner.stop();
                box->btnOK()->click();
            }
    });
    learner.start(0);
    QTest::keyClick(edit, Qt::Key_Return);
    // At most 100 turns, so a message that never shows fails the test instead of hanging it.
    for (int turn = 0; turn < 100 && shown.isEmpty(); ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(shown, "#125");
    EXPECT_TRUE(window->TimerEdit().isEnabled());
    // tickTimer fires the re-edit timer once; it turns itself off and reopens the editor on Mine
    // with its old name, and no file changed.
    EXPECT_TRUE(platform::ui::tickTimer(window->TimerEdit()));
    EXPECT_FALSE(window->TimerEdit().isEnabled());
    edit = tree->labelEditor();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), "Mine");
    EXPECT_EQ(tree->currentItem(), customItem("Mine"));
    EXPECT_EQ(storeFiles(), (QStringList{"Mine.vfre", "Other.vfre"}));
}

}  // namespace
}  // namespace editor::testing
