// The typing-drill window played through in-process: the rows, keys typed into
// the key box, the clock, the finish, the stored speed and the end of the
// program; and a list too long to type.
#include "activities/drills/04keytap/rules/KeytapLayout.h"
#include "activities/drills/04keytap/window/frmKeytap.h"
#include "activities/framework/testkit/ActivityWindowTest.h"
#include "activities/framework/testkit/ModalDriver.h"
#include "activities/framework/testkit/TextLayoutCheck.h"
#include "platform/store/Store.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TimerTicks.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <gtest/gtest.h>

using namespace keytap;

namespace {

// Fixture that drives a frmKeytap through the shared activity harness. Each test starts the window
// itself.
class KeytapWindow : public activitytest::ActivityWindowTest {
protected:
    // Sends the key press synchronously to Picture1, where the window's event filter turns it into
    // keystrokes. Empty text stands for a key that produces no character.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(window->Picture1(), &event);
    }
    // Each character goes as its own press with Qt::Key_unknown, so only the text carries the
    // character.
    void type(const QString& text)
    {
        for (const QChar c : text)
            press(Qt::Key_unknown, Qt::NoModifier, QString(c));
    }
    // Returns the sound lines played since a count taken earlier, so a check sees only the sounds
    // of the keys that followed.
    QStringList soundsSince(qsizetype before) const { return soundLines().mid(before); }

    std::unique_ptr<frmKeytap> window = std::make_unique<frmKeytap>();
};

}  // namespace

TEST_F(KeytapWindow, PlayedFromTheInstructionWindowToTheStoredSpeed)
{
    ASSERT_TRUE(start(*window, QStringList{"oui", "Ça va"}));
    EXPECT_EQ(window->windowTitle(), "Lessondesk French - Keytap 1.0.0");
    EXPECT_EQ(modals.instructions.value(0), "Keytap");
    EXPECT_EQ(window->lblphrase(0)->text(), "oui means translation 1");
    EXPECT_EQ(window->lblphrase(1)->text(), "Ça va means translation 2");
    EXPECT_EQ(window->lblphrase(2), nullptr);
    // Rows stand one layout::kRowStep apart, converted from twips to pixels.
    EXPECT_EQ(window->lblphrase(1)->y() - window->lblphrase(0)->y(), platform::ui::twipsToPixelsY(layout::kRowStep));
    EXPECT_EQ(window->lblWPM()->text(), "00");
    EXPECT_EQ(window->lblWPM2()->text(), "wpm");
    EXPECT_DOUBLE_EQ(window->lblWPM()->font().pointSizeF(), 14.25);
    EXPECT_TRUE(window->lblWPM()->font().bold());
    EXPECT_DOUBLE_EQ(window->lblWPM2()->font().pointSizeF(), 9.75);
    EXPECT_FALSE(window->lblWPM2()->font().bold());
    EXPECT_EQ(window->Picture1()->focusPolicy(), Qt::StrongFocus);

    // Keys without a character neither type nor start the clock.
    press(Qt::Key_Left);
    press(Qt::Key_Tab, Qt::NoModifier, "\t");
    press(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(window->Timer1()->isEnabled());
    EXPECT_EQ(window->lblrojo(0)->text(), "");

    // A wrong key: red, a whip, the clock runs.
    qsizetype before = soundLines().size();
    type("O");
    EXPECT_TRUE(window->Timer1()->isEnabled());
    // The red label holds the wrong character typed, and the green label stays empty.
    EXPECT_EQ(window->lblrojo(0)->text(), "O");
    EXPECT_EQ(window->lblverde(0)->text(), "");
    ASSERT_EQ(soundsSince(before).size(), 1);
    EXPECT_TRUE(soundsSince(before)[0].contains("stopWhipe")) << soundsSince(before)[0].toStdString();

    before = soundLines().size();
    type("oui means");
    EXPECT_EQ(window->lblverde(0)->text(), "oui means");
    // Once every character typed is right, red and green show the same text; green lies on top, so
    // no red shows.
    EXPECT_EQ(window->lblrojo(0)->text(), "oui means");
    EXPECT_TRUE(soundsSince(before).last().contains("Type"));

    // Nine right characters (two words), then sixty ticks of the clock.
    EXPECT_EQ(platform::ui::tickTimer(*window->Timer1(), 60), 60);
    EXPECT_EQ(window->lblWPM()->text(), "2");

    type(" translation 1");
    EXPECT_EQ(window->lblverde(0)->text(), "oui means translation 1");
    // "Ç" takes any key; Ctrl+A types "á", wrong where "a" is due.
    type("x");
    press(Qt::Key_A, Qt::ControlModifier, "\x01");
    // "x" is taken for the "Ç", then the wrong "á" follows it in red.
    EXPECT_EQ(window->lblrojo(1)->text(), "Çá");
    activitytest::snapshot(window.get(), "keytap-typing");
    type("a va means translation ");
    EXPECT_TRUE(modals.messages.empty());
    // That is 23 for "oui means translation 1", 1 for the "Ç" and 23 for "a va means translation
    // "; the wrong "á" does not count.
    EXPECT_EQ(window->drill()->correctChars(), 47);
    EXPECT_EQ(platform::ui::tickTimer(*window->Timer1(), 60), 60);
    EXPECT_EQ(window->lblWPM()->text(), "4");  // 9 words in 120 seconds

    // The last character ends the drill: the clock stops, the speed appears in the modal message,
    // the score is stored and the program ends with code 0.
    type("2");
    EXPECT_FALSE(window->Timer1()->isEnabled());
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].heading, "Well done! Your speed:");
    EXPECT_EQ(modals.messages[0].answer, "4 wpm");
    // finishDrill puts CR LF in front of the OK caption.
    EXPECT_EQ(modals.messages[0].button, "\r\nOK");
    EXPECT_EQ(shownScoreRow("Top 10 speeds").mid(1, 2), QStringList({"Ana Diaz", "4 wpm"}));
    EXPECT_EQ(endCodes, std::vector<int>{0});

    expectOneScoreRow({{"numberScore", "4"}, {"tActivity", "Keytap"}, {"tSubject", "Colours"}});
    EXPECT_FALSE(QFile::exists(copyPath(1)));
    EXPECT_FALSE(QFile::exists(copyPath(2)));

    // Nothing more is typed after the end.
    type("x");
    // The "x" typed after the end is dropped, because Picture1_KeyPress returns once the drill is
    // finished.
    EXPECT_EQ(window->lblrojo(1)->text(), "Ça va means translation 2");
}

// Both keys reach the drill as keystrokes, so the clock starts, yet they leave the labels
// unchanged and play no sound.
TEST_F(KeytapWindow, BackspaceAndEnterStartTheClockAndChangeNothing)
{
    ASSERT_TRUE(start(*window, 1));
    const qsizetype before = soundLines().size();
    press(Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_TRUE(window->Timer1()->isEnabled());
    press(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(window->lblrojo(0)->text(), "");
    EXPECT_EQ(window->lblverde(0)->text(), "");
    EXPECT_EQ(soundLines().size(), before);
}

// Uses 36 characters, the longest text accepted; the next test shows that 37 are refused.
TEST_F(KeytapWindow, TenRowsOfTheLongestTextsItTakesShowWhole)
{
    QStringList phrases;
    QStringList translations;
    for (int i = 0; i < 10; ++i) {
        phrases << activitytest::longPhrases()[i].left(36);
        translations << activitytest::longTranslations()[i].left(36);
    }
    ASSERT_TRUE(start(*window, phrases, translations));
    type(phrases[0].left(10) + "#");  // green text with a red wrong character after it
    // Any layout problem reported for the window's labels fails the test, and its text is printed.
    const QStringList problems = activitytest::textLayoutProblems(*window, {{"lblrojo", "lblverde"}});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST_F(KeytapWindow, AListWithATextTooLongEndsBeforeAnyRowIsLaidOut)
{
    const QString tooLong(37, QLatin1Char('a'));
    // afterCaptions finds the 37-character text, shows the box and returns false, so the start
    // fails.
    EXPECT_FALSE(start(*window, QStringList{"oui", tooLong}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Keytap");
    EXPECT_EQ(boxes.shown()[0].icon, platform::ui::MessageIcon::Exclamation);
    // The message names the 36-character limit.
    EXPECT_TRUE(boxes.shown()[0].text.contains("36")) << boxes.shown()[0].text.toStdString();
    EXPECT_EQ(window->lblphrase(0), nullptr);
    EXPECT_TRUE(modals.instructions.isEmpty());
    // Even a refused list ends the program with code 0.
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_FALSE(QFile::exists(copyPath(1)));  // the copies go first
    EXPECT_FALSE(QFile::exists(copyPath(2)));
}
