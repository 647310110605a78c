/*
 * Drives the main window's phrase commands through a fixture built on MainWindowTree:
 * double-clicking and the phrase menu's Listen action, Edit for the administrator and for a
 * learner, the three command buttons, the translated accessible name, and the listening file's
 * removal on close. Listening is observed in two ways. A zero-interval timer records the message
 * of each newly visible frmMsgBox into phraseBoxes and runs a per-test action on it. listensPlayed
 * counts what the recording sound backend wrote. Seams passed to setSeams before startUp replace
 * the editor and the phrase dialog, and error boxes are read from the fixture's boxes record.
 */
#include "main/core/app/frmMain.h"

#include "MainWindowTreeFixture.h"
#include "TestEnvironment.h"
#include "main/core/startup/ModMain.h"
#include "main/core/windows/frmMsgBox.h"
#include "main/users/windows/frmAdmin.h"
#include "platform/net/Browser.h"
#include "platform/store/Store.h"
#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using startup::modMain;
using subjects::NodeKind;

namespace {

class MainWindowCommands : public MainWindowTree {
protected:
    // Runs action on the phrase box each time one shows (before its second is over).
    void onPhraseBox(std::function<void(frmMsgBox&)> action)
    {
        // An interval of zero fires the timer on each idle pass of whatever event loop is running,
        // so a box is caught while it is still showing.
        watcher_.setInterval(0);
        QObject::connect(&watcher_, &QTimer::timeout, [this, action] {
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<frmMsgBox*>(shown);
                // The timer keeps firing while a box stays visible, so seenBoxes_ makes sure each
                // box is recorded and acted on once; hidden windows and other top-level widgets
                // are passed over.
                if (!box || !box->isVisible() || seenBoxes_.contains(box)) continue;
                seenBoxes_.insert(box);
                phraseBoxes << box->lblMsg()->text();
                action(*box);
            }
        });
        watcher_.start();
    }

    // The phrase sounds played so far, as the recording backend wrote them.
    static int listensPlayed()
    {
        // Counts tab-separated "file, listening path, sync" entries. Most tests compare the count
        // before and after one command, so earlier plays do not affect them.
        return testsupport::soundRecord().count("file\t" + frmMain::listeningFile() + "\tsync");
    }

    void doubleClick(QTreeWidgetItem* target)
    {
        // Selecting with a single click first, then scrolling the item into view, keeps the centre
        // of its visual rectangle inside the viewport where the double click is delivered.
        click(target);
        widget->scrollToItem(target);
        QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(target).center());
    }

    // Looks the button up by object name; the result is null when no such button exists.
    QPushButton* button(const char* name) const { return window.findChild<QPushButton*>(name); }

    // Opens the installed subject Food and selects its phrase at index.
    void selectFoodPhrase(int index)
    {
        // The Food phrases are bread, cheese and apple at indices 0, 1 and 2, so index 0 is "le
        // pain" and index 1 is "le fromage".
        QTreeWidgetItem* food = openInstalledSubject("Food");
        click(food->child(index));
    }

    QStringList phraseBoxes;

private:
    QTimer watcher_;
    QSet<QObject*> seenBoxes_;
};

TEST_F(MainWindowCommands, DoubleClickingAPhrasePlaysItsRecordingAndNothingElseDoes)
{
    // Each container is clicked before its children are used because a node's children exist only
    // once it has been loaded.
    startUp();
    onPhraseBox([](frmMsgBox&) {});
    QTreeWidgetItem* installed = top(NodeKind::InstalledFolder);
    click(installed);
    QTreeWidgetItem* colours = childNamed(installed, "Colours");
    QTreeWidgetItem* food = childNamed(installed, "Food");
    click(food);
    // Top-level item 3 is the custom store "Example", and its first child is the group Meal.
    QTreeWidgetItem* meal = widget->topLevelItem(3)->child(0);
    click(meal);
    QTreeWidgetItem* randomFolder = top(NodeKind::RandomPhrasesFolder);
    click(randomFolder);
    QTreeWidgetItem* mix = randomFolder->child(0);
    click(mix);
    click(colours);

    struct Case {
        const char* name;
        QTreeWidgetItem* node;
        QString shown;  // empty: nothing shows or plays
    };
    const std::vector<Case> cases{
        {"top folder", installed, {}},
        {"subject", food, {}},
        {"custom group", meal, {}},
        {"phrase of an installed subject", food->child(1), "le fromage"},
        {"phrase of a custom subject", meal->child(1), "la pomme"},
        {"phrase of the random mix", mix->child(0), "*"},
        {"phrase of a subject with ten", colours->child(4), "colour phrase 5"},
    };
    // Folders, subjects and groups must show no phrase box and play nothing; each phrase must show
    // exactly one box and add exactly one play.
    for (const Case& c : cases) {
        phraseBoxes.clear();
        const int played = listensPlayed();
        doubleClick(c.node);
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(phraseBoxes.isEmpty()) << c.name;
            EXPECT_EQ(listensPlayed(), played) << c.name;
        } else {
            ASSERT_EQ(phraseBoxes.size(), 1) << c.name;
            // "*" marks the random mix, whose phrase differs from run to run, so only the box
            // count and the play are checked for it.
            if (c.shown != "*") {
                EXPECT_EQ(phraseBoxes[0], c.shown) << c.name;
            }
            EXPECT_EQ(listensPlayed(), played + 1) << c.name;
        }
    }
    EXPECT_EQ(testsupport::readFile(frmMain::listeningFile()), "RIFF5");

    // A phrase whose store was removed plays nothing and says nothing.
    click(colours->child(2));
    // The Colours store is deleted after its phrase was selected. Listen (action 1 of the phrase
    // menu) must then stay silent, with neither a phrase box nor an error box.
    ASSERT_TRUE(QFile::remove(fixture.programDir + "Subjects/Colours." + modMain.gLanguageCode));
    phraseBoxes.clear();
    const int played = listensPlayed();
    phraseMenu()->actions()[1]->trigger();
    EXPECT_TRUE(phraseBoxes.isEmpty()) << phraseBoxes.join('|').toStdString();
    EXPECT_EQ(listensPlayed(), played);
    // Any error box shown at any point in this test fails it, reporting its title and text.
    for (const auto& box : boxes.shown()) ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
}

TEST_F(MainWindowCommands, APhraseGoneFromItsStoreIsReportedInTheErrorBox)
{
    startUp();
    onPhraseBox([](frmMsgBox&) {});
    selectFoodPhrase(1);
    const subjects::NodeTag phrase = tree->node(tree->selected())->tag;
    // Only the phrase's row is removed from its store, so the tree node still carries a key that
    // no longer exists. Listen must then report that key and the store's file name after the error
    // heading and a blank line.
    platform::Store::open(modMain.gInstalledSubjectsDir + phrase.file, platform::OpenMode::ReadWrite)
        .execute("DELETE FROM tblPhrases WHERE pkPhraseNo = ?", {phrase.key});

    phraseMenu()->actions()[1]->trigger();
    EXPECT_TRUE(phraseBoxes.isEmpty()) << phraseBoxes.join('|').toStdString();
    EXPECT_EQ(listensPlayed(), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "ERROR");
    EXPECT_EQ(boxes.shown()[0].icon, platform::ui::MessageIcon::Critical);
    EXPECT_EQ(boxes.shown()[0].text, modMain.gCaptions[caption::ErrorHeading] + "\n\nListen_to_Phrase: The phrase " +
                                         QString::number(phrase.key) + " is no longer in the subject " + phrase.file +
                                         ".");
}

TEST_F(MainWindowCommands, OkWithinTheFirstSecondCancelsAndASecondListenIsIgnored)
{
    startUp();
    selectFoodPhrase(0);
    QAction* listen = phraseMenu()->actions()[1];
    // Inside the box the action triggers Listen again and then presses OK. One recorded box proves
    // the nested trigger was ignored, and zero plays prove that pressing OK within the first
    // second cancels the sound.
    onPhraseBox([listen](frmMsgBox& box) {
        listen->trigger();  // ignored: one listen runs
        QTest::mouseClick(box.btnOK(), Qt::LeftButton);
    });

    listen->trigger();

    EXPECT_EQ(phraseBoxes, QStringList{"le pain"});
    EXPECT_EQ(listensPlayed(), 0);
}

TEST_F(MainWindowCommands, EditOpensThePhraseDialogForTheAdministratorOnly)
{
    std::vector<subjects::NodeTag> edited;
    std::optional<subjects::NodeTag> reply;  // what the dialog stored
    // The second seam receives the tag of the phrase being edited and returns what the dialog
    // stored; nullopt means nothing was stored and the node keeps its text.
    window.setSeams({{}, [&](const subjects::NodeTag& tag) {
                         edited.push_back(tag);
                         return reply;
                     }});
    startUp();
    QTreeWidgetItem* food = openInstalledSubject("Food");
    click(food->child(1));
    QAction* edit = phraseMenu()->actions()[0];

    edit->trigger();
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0].phrase, "le fromage");
    EXPECT_EQ(edited[0].translation, "cheese");
    EXPECT_EQ(edited[0].translation2, "cheese, a");
    EXPECT_EQ(food->child(1)->text(0), "cheese") << "nothing stored: the node stays as it was";

    // The node shows the translation as stored and keeps the stored texts for the next edit.
    reply = subjects::NodeTag::phraseOf(NodeKind::Phrase, edited[0].file, edited[0].key, "le fromage",
                                        "the cheese", "cheese, a");
    // With a reply set, the node's text becomes the stored translation. The next edit receives
    // exactly the stored tag, which shows that the node kept it.
    edit->trigger();
    EXPECT_EQ(food->child(1)->text(0), "the cheese");
    edit->trigger();
    ASSERT_EQ(edited.size(), 3u);
    EXPECT_EQ(edited[2], *reply);
    EXPECT_TRUE(boxes.shown().empty());

    // Change User hides the window until someone signs in. For the learner, Admin is disabled and
    // Edit shows the exclamation caption without calling the seam, so the count stays at 3.
    QTest::mouseClick(button("btnChangeUser"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    signIn("Ben Learner");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(button("btnAdmin")->isEnabled());
    click(food->child(1));
    edit->trigger();
    EXPECT_EQ(edited.size(), 3u);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, ProgramFolderFixture::caption(caption::OnlyAdministratorEdits));
    EXPECT_EQ(boxes.shown()[0].icon, platform::ui::MessageIcon::Exclamation);
}

TEST_F(MainWindowCommands, TheButtonsOpenTheResultsTheEditorAndTheSubjectsFolder)
{
    bool editorOpened = false;
    // The editor seam runs while the window is hidden and must show it again; the test afterwards
    // checks that the window is visible.
    window.setSeams({[&] {
                         editorOpened = true;
                         EXPECT_FALSE(window.isVisible());
                         window.show();
                     },
                     {}});
    QList<QUrl> opened;
    platform::setUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    startUp();

    QString resultsTitle;
    // The single shot fires inside the modal loop that the Admin click starts. It reads the
    // results window's title and closes that window so the click returns.
    QTimer::singleShot(0, [&resultsTitle] {
        if (auto* admin = qobject_cast<frmAdmin*>(QApplication::activeModalWidget())) {
            resultsTitle = admin->windowTitle();
            admin->close();
        }
    });
    QTest::mouseClick(button("btnAdmin"), Qt::LeftButton);
    EXPECT_EQ(resultsTitle, ProgramFolderFixture::caption(caption::ResultsTitle));

    QTest::mouseClick(button("btnCreateVirtualSubjects"), Qt::LeftButton);
    EXPECT_TRUE(editorOpened);
    EXPECT_TRUE(window.isVisible());

    QTest::mouseClick(button("btnOpenSubjectsFolder"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(fixture.programDir + "Subjects/"));
    // Clears the recording opener so it does not outlive the captured list.
    platform::setUrlOpener({});
}

// The folder that cannot be opened is named with the caption that says so, in
// the interface language.
TEST_F(MainWindowCommands, TheSubjectsFolderErrorIsWordedByItsCaption)
{
    // The opener reports failure. The error text must end with the handler's name, the subjects
    // folder and the CouldNotOpen caption.
    platform::setUrlOpener([](const QUrl&) { return false; });
    startUp();
    QTest::mouseClick(button("btnOpenSubjectsFolder"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.shown()[0].text.endsWith("btnOpenSubjectsFolder_Click: " + modMain.gInstalledSubjectsDir +
                                                ProgramFolderFixture::caption(caption::CouldNotOpen)))
        << boxes.shown()[0].text.toStdString();
    platform::setUrlOpener({});
}

// The administrator's button is named for screen readers in the interface
// language its translation was loaded for, after the window was made.
TEST_F(MainWindowCommands, TheAdministratorsButtonIsNamedInTheInterfaceLanguage)
{
    startUp();
    for (const auto& [language, name] :
         {std::pair{QLocale::Spanish, "Administrador"}, std::pair{QLocale::English, "Administrator"}}) {
        ASSERT_TRUE(platform::ui::loadQtTranslations(language));
        // Delivering the posted LanguageChange events now lets the button retranslate before the
        // check; Spanish is checked first, then English, so English is loaded when the test ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(button("btnAdmin")->accessibleName(), name);
    }
}

TEST_F(MainWindowCommands, TheListeningFileGoesWhenTheWindowUnloads)
{
    startUp();
    QTreeWidgetItem* food = openInstalledSubject("Food");
    // Double-clicking a phrase creates the listening file, whose name carries the process id;
    // closing the window must delete it.
    doubleClick(food->child(0));
    ASSERT_TRUE(QFile::exists(frmMain::listeningFile()));
    EXPECT_TRUE(frmMain::listeningFile().endsWith(
        QStringLiteral("~selectedphrase%1.wav").arg(QCoreApplication::applicationPid())));

    window.close();

    EXPECT_FALSE(QFile::exists(frmMain::listeningFile()));
    EXPECT_EQ(ends, std::vector<int>{0});
}

}  // namespace
