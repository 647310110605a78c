/*
 * Checks the subject tree the main window builds at start-up and how it responds afterwards. It
 * covers the order of the four top-level folders, phrase loading when a subject, the random
 * subject, the random mix or a custom group is clicked, keyboard focus after loading, and the
 * report for an unreadable store. It also covers the phrase context menu, rebuilding custom
 * subjects on activation when gSubjectsChanged is set, and the template content behind the ticker,
 * tips and link menu. The tests use the MainWindowTree fixture directly, with its startUp, click,
 * top, childNamed, openInstalledSubject and boxes helpers and the program folder laid out by
 * ProgramFolderFixture.
 */
#include "main/core/app/frmMain.h"

#include "MainWindowTreeFixture.h"
#include "StartUpFixture.h"
#include "SubjectFixtures.h"
#include "common/edition/Editions.h"
#include "dvl_version.h"
#include "main/core/startup/ModMain.h"
#include "main/core/subjects/tree/SubjectTree.h"
#include "main/core/subjects/view/SubjectTreeView.h"
#include "main/core/subjects/view/SubjectTreeWidget.h"
#include "main/core/windows/frmMsgBox.h"
#include "platform/ui/Twips.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>

#include <algorithm>

#include <gtest/gtest.h>

using startup::modMain;
using subjects::NodeId;
using subjects::NodeKind;

namespace {

TEST_F(MainWindowTree, ShowsTheShippedAndCustomSubjectsAfterStartUp)
{
    startUp();
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // reached on an empty list.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text.toStdString();
    ASSERT_EQ(widget->topLevelItemCount(), 4);
    QStringList tops;
    for (int i = 0; i < 4; ++i) tops << widget->topLevelItem(i)->text(0);
    EXPECT_EQ(tops, QStringList({ProgramFolderFixture::caption(caption::InstalledSubjects), ProgramFolderFixture::caption(caption::RandomSubject),
                                 ProgramFolderFixture::caption(caption::RandomPhrases), "Example"}));
    EXPECT_EQ(childTexts(widget->topLevelItem(0)), QStringList({"Colours", "Food"}));
    EXPECT_EQ(childTexts(widget->topLevelItem(3)), QStringList({"Meal"}));
    EXPECT_EQ(widget->currentItem(), widget->topLevelItem(0));
    EXPECT_FALSE(widget->topLevelItem(0)->icon(0).isNull());
}

TEST_F(MainWindowTree, ClickingSubjectsTheRandomSubjectAndTheMixLoadsTheirPhrases)
{
    startUp();
    QTreeWidgetItem* food = openInstalledSubject("Food");
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(childTexts(food), QStringList({"bread", "cheese", "apple"}));
    EXPECT_TRUE(window.isEnabled());
    // A second click on a subject that is already loaded must not add phrases: the count stays at
    // three.
    click(food);  // a loaded subject loads nothing more
    EXPECT_EQ(food->childCount(), 3);

    QTreeWidgetItem* random = top(NodeKind::RandomSubjectFolder);
    click(random);
    ASSERT_EQ(random->childCount(), 1);
    click(random->child(0));
    // The random subject gains a single child, a subject picked at random with at least three
    // phrases. The mix gains one child holding exactly ten phrases.
    EXPECT_GE(random->child(0)->childCount(), 3);

    QTreeWidgetItem* mix = top(NodeKind::RandomPhrasesFolder);
    click(mix);
    ASSERT_EQ(mix->childCount(), 1);
    EXPECT_EQ(mix->child(0)->childCount(), 10);

    // The group node already exists before its store's folder is clicked; clicking Meal loads its
    // phrases bread and apple.
    QTreeWidgetItem* meal = widget->topLevelItem(3)->child(0);
    click(widget->topLevelItem(3));
    click(meal);
    EXPECT_EQ(childTexts(meal), QStringList({"bread", "apple"}));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text.toStdString();
    EXPECT_TRUE(window.isEnabled());
}

// The window is disabled while a subject loads; the keyboard must find its place again.
TEST_F(MainWindowTree, AfterASubjectLoadsTheDownKeySelectsItsFirstPhrase)
{
    startUp();
    window.activateWindow();
    // Waiting for activation makes focusWidget meaningful. Down from the subject must move both
    // the widget's current item and the tree model's selection to the first phrase.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTreeWidgetItem* food = openInstalledSubject("Food");
    ASSERT_NE(food, nullptr);
    ASSERT_EQ(food->childCount(), 3);
    ASSERT_EQ(QApplication::focusWidget(), widget);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(widget->currentItem(), food->child(0));
    EXPECT_EQ(tree->selected(), subjects::SubjectTreeView::nodeOf(food->child(0)));

    // The random mix is built with the window disabled too.
    QTreeWidgetItem* mix = top(NodeKind::RandomPhrasesFolder);
    click(mix);
    ASSERT_EQ(mix->childCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), widget);
}

TEST_F(MainWindowTree, AnUnreadableSubjectIsReportedAndTheWindowStaysUsable)
{
    // A file that is not a store, but carries the edition's language extension, is listed as the
    // subject Broken. Loading it shows one exclamation box titled SubjectProblem, the window stays
    // enabled, and the installed folder becomes current again.
    testsupport::writeFile(
        fixture.programDir + "Subjects/Broken." + edition::findEdition(DVL_PROGRAM_CODE)->languageCode, "not a store");
    startUp();
    QTreeWidgetItem* installed = top(NodeKind::InstalledFolder);
    click(installed);
    QTreeWidgetItem* broken = childNamed(installed, "Broken");
    ASSERT_NE(broken, nullptr);
    click(broken);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].icon, platform::ui::MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown()[0].title, ProgramFolderFixture::caption(caption::SubjectProblem));
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(widget->currentItem(), installed);
}

TEST_F(MainWindowTree, ThePhraseMenuAppearsForPhrasesOfInstalledSubjects)
{
    startUp();  // as the administrator
    QTreeWidgetItem* food = openInstalledSubject("Food");
    QTreeWidgetItem* installed = top(NodeKind::InstalledFolder);
    QTreeWidgetItem* meal = widget->topLevelItem(3)->child(0);
    click(widget->topLevelItem(3));
    click(meal);

    // Each case: the node selected first, the node the right button is pressed on,
    // and whether the menu is offered. The right button selects its node either way.
    struct Case {
        QTreeWidgetItem* selected;
        QTreeWidgetItem* pointed;
        bool menuShown;
    };
    // The menu appears only when the right button lands on a phrase of an installed subject,
    // whatever was selected before. A phrase of a custom group, a subject or a folder gets no
    // menu.
    const std::vector<Case> cases{{food->child(1), food->child(1), true}, {food->child(0), food->child(2), true},
                                  {food, food->child(1), true},           {installed, food->child(0), true},
                                  {food->child(1), food, false},          {food->child(1), installed, false},
                                  {food->child(1), meal->child(0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected->text(0).toStdString() + " -> " + c.pointed->text(0).toStdString());
        click(c.selected);
        click(c.pointed, Qt::RightButton);
        EXPECT_EQ(phraseMenu()->isVisible(), c.menuShown);
        EXPECT_EQ(widget->currentItem(), c.pointed);
        EXPECT_EQ(tree->selected(), subjects::SubjectTreeView::nodeOf(c.pointed));
        // The menu is hidden so the next case starts with it closed.
        phraseMenu()->hide();
    }

    // Edit Phrase from that menu opens the phrase pointed at, not the one selected before.
    QStringList edited;
    window.setSeams({{}, [&](const subjects::NodeTag& phrase) -> std::optional<subjects::NodeTag> {
                         edited << phrase.translation;
                         return std::nullopt;
                     }});
    click(food->child(0));
    click(food->child(2), Qt::RightButton);
    ASSERT_TRUE(phraseMenu()->isVisible());
    phraseMenu()->hide();
    // Triggering Edit after the menu is hidden still acts on the right-clicked apple, not on
    // bread, which was clicked before it.
    phraseMenu()->actions()[0]->trigger();
    EXPECT_EQ(edited, QStringList({"apple"}));
    // Other tests rely on these positions: Edit is action 0 and Listen is action 1.
    ASSERT_EQ(phraseMenu()->actions().size(), 2);
    EXPECT_EQ(phraseMenu()->actions()[0]->objectName(), "mnuEdit");
    EXPECT_EQ(phraseMenu()->actions()[0]->text(), ProgramFolderFixture::caption(caption::EditPhrase));
    EXPECT_EQ(phraseMenu()->actions()[1]->objectName(), "mnuListenToPhrase");
    EXPECT_EQ(phraseMenu()->actions()[1]->text(), ProgramFolderFixture::caption(caption::ListenToPhrase));

    // A learner who is not the administrator gets the menu too (its Edit refuses).
    QTest::mouseClick(window.findChild<QPushButton*>("btnChangeUser"), Qt::LeftButton);
    signIn("Ben Learner");
    click(food->child(1));
    click(food->child(1), Qt::RightButton);
    EXPECT_TRUE(phraseMenu()->isVisible());
}

TEST_F(MainWindowTree, ChangedCustomSubjectsAreRebuiltWhenTheWindowIsActivated)
{
    startUp();
    // A new custom store with the ".v" extension and one group, Fruit, is written after start-up.
    // Refresh_Subjects with the flag clear leaves four top-level items; activation with the flag
    // set rebuilds the tree, clears the flag, and places Added at index 3, ahead of Example.
    subjects::testing::makeCustomStore(fixture.programDir + "My Subjects/Added.v" + modMain.gLanguageCode,
                                       {{"Fruit", {}}});
    window.Refresh_Subjects();  // the flag is clear: nothing changes
    EXPECT_EQ(widget->topLevelItemCount(), 4);

    modMain.gSubjectsChanged = true;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_FALSE(modMain.gSubjectsChanged);
    ASSERT_EQ(widget->topLevelItemCount(), 5);
    EXPECT_EQ(widget->topLevelItem(3)->text(0), "Added");
    EXPECT_EQ(childTexts(widget->topLevelItem(3)), QStringList({"Fruit"}));
}

TEST_F(MainWindowTree, ARebuildShowsEachLoadedNameInTheMessageWindowThatIsShowing)
{
    startUp();
    // The editor shows its own wait box while it has the tree rebuilt.
    QPointer<frmMsgBox> box = new frmMsgBox;
    // A modeless box is showing during the rebuild, so each loaded name is written into it and
    // Meal, the last one, remains. QPointer confirms the box was not deleted.
    box->setMessage("Please wait");
    box->showModeless();
    modMain.gSubjectsChanged = true;
    window.Refresh_Subjects();
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box->lblMsg()->text().toStdString(), "Meal");  // the last name loaded: the example store's group
    box->close();
}

TEST_F(MainWindowTree, TheTemplateContentIsLoadedForTheTickerAndTheLinkMenu)
{
    startUp();
    // The fixture's template gives two ticker messages, four tips and a link menu whose last index
    // is 2.
    EXPECT_EQ(window.systemMessages().mMessageCount, 2);
    EXPECT_EQ(window.systemMessages().link(2), "page2.htm");
    EXPECT_EQ(window.tips().mTipCount, 4);
    EXPECT_EQ(window.tips().tip(1), QString("Tip 1 for %1").arg(DVL_PROGRAM_CODE));
    ASSERT_EQ(window.menuLast(), 2);

    // Three entries 750 twips apart on the parked menu panel.
    QStringList texts;
    std::vector<int> tops;
    // Only labels whose names start with lblMenu are the link entries. Each must be visible
    // relative to its panel and carry a tooltip made of the WebBase caption followed by its Tag
    // property.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->objectName().startsWith("lblMenu")) continue;
        EXPECT_TRUE(label->isVisibleTo(label->parentWidget()));
        EXPECT_EQ(label->toolTip(), ProgramFolderFixture::caption(caption::WebBase) + label->property("Tag").toString());
        texts << label->text();
        tops.push_back(label->y());
    }
    std::sort(tops.begin(), tops.end());
    texts.sort();
    // Entry texts are checked only for the English interface; spacing and position are checked in
    // every language.
    if (modMain.gInterfaceLanguage == edition::InterfaceLanguage::English) {
        EXPECT_EQ(texts, QStringList({"Link 1", "Link 2", "Link 3"}));
    }
    ASSERT_EQ(tops.size(), 3u);
    // Entries are 750 twips apart. The panel's right edge sits at 100 twips, which leaves it
    // parked almost entirely off the left of the window.
    EXPECT_EQ(tops[1] - tops[0], platform::ui::twipsToPixelsY(750));
    const QWidget* menu = window.findChild<QWidget*>("picMenu");
    EXPECT_EQ(menu->x() + menu->width(), platform::ui::twipsToPixelsX(100));
}

}  // namespace
