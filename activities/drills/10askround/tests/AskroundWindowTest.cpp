// The written-quiz window in-process: typing with Enter and the special
// characters, the check graded row by row, the result and the stored score.
#include "activities/drills/10askround/window/frmAskround.h"
#include "activities/framework/testkit/ActivityWindowTest.h"
#include "activities/framework/testkit/TextLayoutCheck.h"
#include "platform/store/Store.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TimerTicks.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace askround;

namespace {

// Fixture that builds a frmAskround on a fixed date, with Timer2 ticked only by the test so that
// each grading step happens when the test chooses. It then starts the window with generated or
// given phrases. The base fixture supplies the clock, the captured modals, the sound lines and the
// stored scores.
class AskroundWindow : public activitytest::ActivityWindowTest {
protected:
    void start(int count, const QDate& today = QDate(2024, 3, 4))
    {
        startOn([&] { return ActivityWindowTest::start(*window, count); }, today);
    }
    void start(const QStringList& phrases, const QStringList& translations)
    {
        startOn([&] { return ActivityWindowTest::start(*window, phrases, translations); });
    }
    template <class Start>
    void startOn(Start startWindow, const QDate& today = QDate(2024, 3, 4))
    {
        // Fixing the clock's date is what makes lblDate predictable.
        clock.setNow(QDateTime(today, QTime(15, 20, 0)));
        window = std::make_unique<frmAskround>();
        // Without this, Timer2 could fire by itself and grade rows before the test looks at them.
        platform::ui::tickOnlyByHand(*window->Timer2());  // the test sends the grading ticks
        ASSERT_TRUE(startWindow());
        // Key clicks and focus checks need the window to be the active window.
        QApplication::setActiveWindow(window.get());
    }
    // Every answer left empty, so every row shows its right phrase: what the
    // layout check finds while the result is up.
    QStringList layoutProblemsWithEveryRightPhrase()
    {
        // This stays as the only problem if the result message never appears.
        QStringList problems{"the result never came"};
        clock.setAutoAdvance(true);  // the last row's pause before the result
        // The layout is checked while the result message is up, when every wrong row shows its
        // right phrase.
        modals.onMessage = [&](frmMsg&) { problems = activitytest::textLayoutProblems(*window); };
        QTest::mouseClick(window->btnCheck(), Qt::LeftButton);
        // One tick per row; lblQuestion returns null past the last row, which ends the loop.
        for (int row = 0; window->lblQuestion(row); ++row)
            EXPECT_TRUE(platform::ui::tickTimer(*window->Timer2())) << row;
        return problems;
    }
    // The graded colour is read from the box's Text palette role.
    QColor textColour(int row) const { return window->TxtAnswer(row)->palette().color(QPalette::Text); }

    std::unique_ptr<frmAskround> window;
};

}  // namespace

TEST_F(AskroundWindow, TypedAnswersAreGradedAndTheirPercentageIsStored)
{
    start(3);
    EXPECT_EQ(window->windowTitle(), "Lessondesk French - Askround 1.0.0");
    EXPECT_EQ(window->lblQuestion(2)->text(), "3. translation 3");
    // Rows stand 550 twips apart, which is kRowSpacing.
    EXPECT_EQ(window->lblQuestion(1)->y() - window->lblQuestion(0)->y(), platform::ui::twipsToPixelsY(550));
    EXPECT_EQ(window->lblQuestion(3), nullptr);
    EXPECT_EQ(window->lblDate()->text(), "Mar/04/2024");
    EXPECT_EQ(window->lblChars()->text(), "Special characters for French");
    EXPECT_EQ(window->btnCheck()->text(), "CHECK");
    // French has 21 special characters. btnLetter(0) is hidden, so the visible buttons are 1 to
    // 21, each 300 twips right of the one before.
    EXPECT_EQ(window->mSpecialCount(), 21);
    EXPECT_TRUE(window->btnLetter(0)->isHidden());
    EXPECT_EQ(window->btnLetter(1)->x() - window->btnLetter(0)->x(), platform::ui::twipsToPixelsX(300));

    // Before any box had the focus, a special character goes into the first box.
    QTest::mouseClick(window->btnLetter(6), Qt::LeftButton);
    // Button 6 is É in the stored order. With no key released yet, it types the stored capital
    // into box 0.
    EXPECT_EQ(window->TxtAnswer(0)->text(), "É");
    window->TxtAnswer(0)->clear();

    // Surrounding blanks and capitals still leave row 0 right.
    QTest::keyClicks(window->TxtAnswer(0), "  PHRASE 1, WITH A COMMA ");
    QTest::keyClick(window->TxtAnswer(0), Qt::Key_Return);
    EXPECT_TRUE(window->TxtAnswer(1)->hasFocus());
    QTest::keyClicks(window->TxtAnswer(1), "phrase 2, with a comm");
    // The à goes in at the cursor after "comm", so row 1 no longer matches and is graded wrong.
    QTest::mouseClick(window->btnLetter(1), Qt::LeftButton);  // à (Caps Lock is off), after the last character
    QTest::keyClick(window->TxtAnswer(1), Qt::Key_Return);
    QTest::keyClicks(window->TxtAnswer(2), "phrase 3, with a comma");
    QTest::keyClick(window->TxtAnswer(2), Qt::Key_Return);
    EXPECT_TRUE(window->TxtAnswer(0)->hasFocus()) << "Enter in the last box goes back to the first";
    // Wrapping back to box 0 selects its whole answer.
    EXPECT_EQ(window->TxtAnswer(0)->selectedText(), window->TxtAnswer(0)->text());
    EXPECT_EQ(window->TxtAnswer(1)->text(), "phrase 2, with a commà");

    QTest::mouseClick(window->btnCheck(), Qt::LeftButton);
    ASSERT_TRUE(window->Timer2()->isEnabled());
    EXPECT_TRUE(window->TxtAnswer(0)->isReadOnly());
    const qsizetype before = soundLines().size();
    // Two ticks grade rows 0 and 1, and tickTimer returns how many ticks it ran.
    EXPECT_EQ(platform::ui::tickTimer(*window->Timer2(), 2), 2);
    // kRightColour and kWrongColour, read as &HBBGGRR, give these RGB values.
    EXPECT_EQ(textColour(0), QColor(0, 0xC0, 0));
    EXPECT_EQ(textColour(1), QColor(255, 0, 0));
    EXPECT_TRUE(window->TxtAnswer(1)->font().strikeOut());
    EXPECT_EQ(window->lblAnswer(1)->text(), "phrase 2, with a comma");
    EXPECT_TRUE(window->lblAnswer(1)->isVisible());
    EXPECT_FALSE(window->lblAnswer(0)->isVisible());
    // Each graded row plays its own sound, in row order.
    const QStringList graded = soundLines().mid(before);
    ASSERT_EQ(graded.size(), 2);
    EXPECT_TRUE(graded[0].contains("\tCorrectBeep\t"));
    EXPECT_TRUE(graded[1].contains("\tBuzzer\t"));

    // The last row: the timer stops before the pause, then the result and the scores.
    clock.setAutoAdvance(true);
    bool timerStoppedBeforeResult = false;
    // Records whether Timer2 had stopped by the time the result message opened.
    modals.onMessage = [&](frmMsg&) { timerStoppedBeforeResult = !window->Timer2()->isEnabled(); };
    EXPECT_TRUE(platform::ui::tickTimer(*window->Timer2()));
    EXPECT_TRUE(timerStoppedBeforeResult);
    ASSERT_EQ(modals.messages.size(), 1u);
    EXPECT_EQ(modals.messages[0].heading, "Your score");
    // 2 right of 3 gives 200 / 3 = 66.
    EXPECT_EQ(modals.messages[0].answer, "66%");
    ASSERT_EQ(modals.scores.size(), 1u);
    ASSERT_EQ(modals.scores[0].rows.size(), 1u);
    EXPECT_EQ(modals.scores[0].rows[0][1], "Ana Diaz");
    EXPECT_EQ(modals.scores[0].rows[0][2], "66%");
    EXPECT_EQ(modals.scores[0].selected, 0);
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_TRUE(boxes.shown().empty());

    // The stored score row keeps the bare number, with no "%".
    expectOneScoreRow({{"numberScore", "66"}, {"tActivity", "Askround"}, {"tSubject", "Colours"}});
}

TEST_F(AskroundWindow, TheDatesMonthFollowsASpanishInterface)
{
    interfaceLanguage = edition::InterfaceLanguage::Spanish;
    start(3, QDate(2026, 12, 12));
    EXPECT_EQ(window->lblDate()->text(), "dic/12/2026");
}

TEST_F(AskroundWindow, TheSpecialCharactersLabelNamesTheLanguageInSpanish)
{
    interfaceLanguage = edition::InterfaceLanguage::Spanish;
    start(3);
    // In Spanish, the label is caption row 12 followed by the language's Spanish name.
    EXPECT_EQ(window->lblChars()->text(), window->mCaptions(12) + " francés");
}

TEST_F(AskroundWindow, TheSpecialButtonsFollowCapsLockAndTheLastFocusedBox)
{
    start(2);
    QTest::mouseClick(window->TxtAnswer(1), Qt::LeftButton);
    // The key press lets the window read Caps Lock, which here is off, so the buttons switch to
    // lower case.
    QTest::keyClick(window->TxtAnswer(1), Qt::Key_A);
    // Caps Lock is off on this display: a released key shows lower case.
    EXPECT_EQ(window->btnLetter(1)->text(), "à");
    EXPECT_EQ(window->btnLetter(21)->text(), "ç");
    QTest::mouseClick(window->btnLetter(21), Qt::LeftButton);
    // The character goes into box 1, the box that last had focus, and box 0 stays empty.
    EXPECT_EQ(window->TxtAnswer(1)->text(), "aç");
    EXPECT_EQ(window->TxtAnswer(0)->text(), "");

    // A click in a box selects its whole answer, ready to be typed over.
    QTest::mouseClick(window->TxtAnswer(1), Qt::LeftButton);
    EXPECT_EQ(window->TxtAnswer(1)->selectedText(), "aç");
}

TEST_F(AskroundWindow, ShippedRightPhrasesShowWholeBesideTheirWrongAnswers)
{
    // Every answer is left empty, so each row shows its whole right phrase beside the wrong
    // answer.
    start({QString::fromUtf8("Une table pour deux, s'il vous plaît"), QString::fromUtf8("Qu'est-ce que vous recommandez ?"),
           QString::fromUtf8("Je voudrais réserver une chambre")},
          {"A table for two, please", "What do you recommend?", "I'd like to book a room"});
    const QStringList problems = layoutProblemsWithEveryRightPhrase();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(window->lblAnswer(0)->text(), QString::fromUtf8("Une table pour deux, s'il vous plaît"));
}

TEST_F(AskroundWindow, RightPhrasesOfSixtyFiveCharactersShowWholeBesideTheirWrongAnswers)
{
    // 65-character phrases are the longest that the form's width is meant to fit in two lines.
    start(activitytest::longPhrases(), activitytest::longTranslations());
    const QStringList problems = layoutProblemsWithEveryRightPhrase();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST_F(AskroundWindow, GradedAnswersKeepNoSelectionSoTheirColourShows)
{
    start(2);
    QTest::keyClicks(window->TxtAnswer(0), "phrase 1, with a comma");
    QTest::keyClick(window->TxtAnswer(0), Qt::Key_Return);
    QTest::keyClicks(window->TxtAnswer(1), "wrong");
    QTest::keyClick(window->TxtAnswer(1), Qt::Key_Return);
    ASSERT_TRUE(window->TxtAnswer(0)->hasSelectedText());

    // The check button takes the focus as it is clicked; once disabled it hands
    // the focus on along the tab order, which leads back to the first box.
    window->btnCheck()->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(window->btnCheck(), Qt::LeftButton);
    ASSERT_TRUE(window->Timer2()->isEnabled());
    EXPECT_TRUE(platform::ui::tickTimer(*window->Timer2()));
    for (int row : {0, 1}) {
        QLineEdit* box = window->TxtAnswer(row);
        EXPECT_FALSE(box->hasSelectedText()) << row;
        EXPECT_FALSE(box->hasFocus()) << row;
        // Neither a click, a double click nor a drag selects a graded answer again.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseDClick(box, Qt::LeftButton);
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(2, box->height() / 2));
        QTest::mouseMove(box, QPoint(box->width() - 2, box->height() / 2));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
        EXPECT_FALSE(box->hasSelectedText()) << row;
        EXPECT_FALSE(box->hasFocus()) << row;
        // Graded boxes refuse focus, which is why no click or drag can select their text again.
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << row;
    }
    // Row 0's right colour still shows, since no selection covers it.
    EXPECT_EQ(textColour(0), QColor(0, 0xC0, 0));
}
