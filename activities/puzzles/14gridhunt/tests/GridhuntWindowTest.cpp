// The word-search window played in-process: the instruction window, tracing
// phrases on the cells, the clock, the finish and the time stored in a user
// store made from the built template; a list where nothing fits; and a quick
// hand while a miss sounds.
#include "activities/framework/testkit/ActivityWindowTest.h"
#include "activities/puzzles/14gridhunt/window/frmGridhunt.h"
#include "platform/sound/Sound.h"
#include "platform/store/Store.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TimerTicks.h"
#include "platform/ui/Wait.h"

#include "PostedInput.h"

#include <QCloseEvent>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace gridhunt;

namespace {

class GridhuntWindow : public activitytest::ActivityWindowTest {
protected:
    // Starts the window on the phrases given; the clock's timer is left to the test.
    void start(const QStringList& phrases)
    {
        window = std::make_unique<frmGridhunt>(platform::RandomSource(9));
        platform::ui::tickOnlyByHand(*window->Timer1());
        ASSERT_TRUE(ActivityWindowTest::start(*window, phrases));
    }

    std::vector<int> cellsOf(int phrase) const
    {
        const GridhuntGame& game = *window->game();
        std::vector<int> cells;
        for (int k = 0; k < game.phrase(phrase).text.size(); ++k)
            cells.push_back(LetterGrid::cellOf(game.placement(phrase).start, game.placement(phrase).direction, k));
        return cells;
    }

    // Clicks the first cell, moves over the others and clicks the last.
    void trace(std::vector<int> cells)
    {
        emit window->lblLetter(cells.front())->entered();
        QTest::mouseClick(window->lblLetter(cells.front()), Qt::LeftButton);
        for (std::size_t i = 1; i < cells.size(); ++i)
            emit window->lblLetter(cells[i])->entered();
        QTest::mouseClick(window->lblLetter(cells.back()), Qt::LeftButton);
    }

    std::unique_ptr<frmGridhunt> window;
};

}  // namespace

TEST_F(GridhuntWindow, PlayedFromTheInstructionWindowToTheStoredTime)
{
    start({QStringLiteral("le chat"), QStringLiteral("l'œuf"), QString(60, QLatin1Char('x'))});
    EXPECT_EQ(window->windowTitle(), "Lessondesk French - Gridhunt 1.0.0");
    EXPECT_EQ(modals.instructions, QStringList({"Gridhunt", window->mCaptions(3), "PLAY"}));
    EXPECT_FALSE(window->PicLoading()->isVisible());
    EXPECT_EQ(window->lblPhrase(0)->text(), "1. LE CHAT");
    EXPECT_EQ(window->lblPhrase(1)->text(), "2. L'ŒUF");
    EXPECT_EQ(window->lblPhrase(2)->text(), "3. XXXXXXXXXXXXXXX... <too long>");
    EXPECT_EQ(window->lblPhrase(2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(window->lblPhrase(3)->text().isEmpty());
    ASSERT_TRUE(window->Timer1()->isEnabled());
    for (int cell = 1; cell <= kCells; ++cell)
        ASSERT_EQ(window->lblLetter(cell)->text(), QString(window->game()->grid().symbol(cell))) << cell;

    // Holding the mouse on an entry shows its translation; releasing shows the entry again.
    QTest::mousePress(window->lblPhrase(2), Qt::LeftButton);
    EXPECT_EQ(window->lblPhrase(2)->text(), "3. TRANSLATION 3");
    QTest::mouseRelease(window->lblPhrase(2), Qt::LeftButton);
    EXPECT_EQ(window->lblPhrase(2)->text(), "3. XXXXXXXXXXXXXXX... <too long>");

    // The clock counts from start-up, the instruction window's time included.
    clock.advance(83000);
    EXPECT_TRUE(platform::ui::tickTimer(*window->Timer1()));
    EXPECT_EQ(window->lbltimer()->text(), "00:01:23");

    // A trace that is one cell short finds nothing.
    std::vector<int> first = cellsOf(0);
    trace({first.begin(), first.end() - 1});
    EXPECT_TRUE(soundLines().last().endsWith("\tflashcardstop\tsync")) << soundLines().join('\n').toStdString();
    EXPECT_EQ(window->lblLetter(first.front())->palette().color(QPalette::Window), QColor(Qt::white));

    // Traced backwards it is found.
    std::reverse(first.begin(), first.end());
    trace(first);
    EXPECT_TRUE(window->lblPhrase(0)->font().strikeOut());
    EXPECT_EQ(window->lblLetter(first.front())->palette().color(QPalette::Window), QColor(0, 0, 255));
    const QStringList found = soundLines().mid(soundLines().size() - 2);
    EXPECT_TRUE(found[0].endsWith("\tcorrectbeep\tsync")) << found[0].toStdString();
    EXPECT_EQ(found[1], "file\t" + copyPath(1) + "\tsync");

    // The last placed phrase ends the game: the unplaced one is not waited for.
    trace(cellsOf(1));
    EXPECT_FALSE(window->Timer1()->isEnabled());
    EXPECT_EQ(shownScoreRow("Top 10 times").value(2), "00:01:23");
    EXPECT_EQ(endCodes, std::vector<int>{0});

    expectOneScoreRow({{"textScore", "00:01:23"}, {"tActivity", "Gridhunt"}, {"tSubject", "Colours"}});
    EXPECT_FALSE(QFile::exists(copyPath(1)));
}

TEST_F(GridhuntWindow, WhenNothingFitsTheGridIsDisabledAndNoClockRuns)
{
    start({QString(40, QLatin1Char('e'))});
    EXPECT_TRUE(modals.instructions.isEmpty()) << "there is nothing to play";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "None of these phrases fits in the grid, so there is nothing to find. "
                                     "Please choose shorter phrases.");
    EXPECT_EQ(boxes.shown()[0].icon, platform::ui::MessageIcon::Exclamation);
    EXPECT_FALSE(window->Timer1()->isEnabled());
    EXPECT_FALSE(window->lblLetter(1)->isEnabled());
    EXPECT_FALSE(window->lblLetter(700)->isEnabled());
    EXPECT_TRUE(endCodes.empty()) << "the window stays until it is closed";

    window->close();
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_FALSE(QFile::exists(copyPath(1)));
}

TEST_F(GridhuntWindow, ClicksWhileAMissSoundsAreDroppedAndAClosingEndsItAtOnce)
{
    // The miss sound plays on a device (SDL's dummy one) and waits as the programs wait.
    qputenv("DVL_SOUND", "sdl");
    qputenv("SDL_AUDIODRIVER", "dummy");
    start({QStringLiteral("le chat"), QStringLiteral("l'œuf")});
    const std::vector<int> first = cellsOf(0);
    int sounds = 0;
    std::size_t endsWhileSounding = 0;
    platform::sound::setSyncWait([&](std::chrono::milliseconds length) {
        if (++sounds == 1) {
            // A quick hand: twenty more clicks on the grid, then the close button.
            for (int i = 0; i < 20; ++i)
                testsupport::postClick(window->lblLetter(first[static_cast<std::size_t>(i) % first.size()]));
            QCoreApplication::postEvent(window.get(), new QCloseEvent);
            QTimer::singleShot(100, [&, length] {
                endsWhileSounding = endCodes.size();
                clock.advance(length.count());
            });
        }
        platform::ui::waitForSound(length);
    });

    trace({first.begin(), first.end() - 1});  // one cell short: a miss
    platform::sound::setSyncWait({});
    platform::sound::shutdown();

    EXPECT_EQ(endsWhileSounding, 1u) << "the close button acted while the sound played";
    EXPECT_EQ(sounds, 1) << "no click was kept for after the sound";
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_FALSE(window->lblPhrase(0)->font().strikeOut());
    EXPECT_FALSE(QFile::exists(copyPath(1)));
}
