// The snake game's window played in-process: the level chooser, eating a
// phrase to the stored score, a crash with its pause, the P key and Escape,
// and the last life.
#include "activities/arcade/12slither/window/frmSnake.h"
#include "activities/framework/testkit/ActivityWindowTest.h"
#include "activities/framework/windows/frmInstructions.h"
#include "platform/store/Store.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TimerTicks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace slither;

namespace {

// The draws that place a character at (x, y) and its decoy at (dx, dy) showing letter.
std::vector<double> place(int x, int y, int dx = 600, int dy = 300, char letter = 'Z')
{
    // The draw is the middle of the slot for value out of size / kStep slots, as in the rules
    // test, but with the window's own board size.
    const auto at = [](int value, int size) { return (value / kStep + 0.5) / (size / kStep); };
    return {at(x, kBoardWidth), at(y, kBoardHeight), at(dx, kBoardWidth), at(dy, kBoardHeight),
            (letter - 'B' + 0.5) / kDecoyLetters};
}

std::vector<double> join(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SnakeWindow : public activitytest::ActivityWindowTest {
protected:
    void SetUp() override
    {
        ActivityWindowTest::SetUp();
        // The rest of the test class relies on this: crash and win holds return at once, so a tick
        // runs straight through to the pause window.
        clock.setAutoAdvance(true);  // every Wait is over at once
    }

    // Starts the game on the phrases with the draws given. The timers then
    // tick only when the test ticks them; `interval` keeps the one the level set.
    void start(const QStringList& phrases, std::vector<double> draws)
    {
        window = std::make_unique<frmSnake>(platform::RandomSource::scripted(std::move(draws)));
        ASSERT_TRUE(ActivityWindowTest::start(*window, phrases));
        // The interval is read before the timers are taken over, so it shows the level that was
        // chosen in the instruction window.
        interval = window->Timer1()->interval();
        platform::ui::tickOnlyByHand(*window->Timer1());
        // Timer2 is taken over too, so the score label changes only through the game's own ticks
        // during a test.
        platform::ui::tickOnlyByHand(*window->Timer2());
    }

    // The test fails if tickTimer reports false.
    void tick() { EXPECT_TRUE(platform::ui::tickTimer(*window->Timer1())); }
    // Keys go to the board, and the board's keyPressed signal reaches frmSnake::Form_KeyDown.
    void key(Qt::Key k) { QTest::keyClick(window->picBoard(), k); }

    // Runs inspect once the pause window shows (modal or not), at most `times` times.
    void onPause(std::function<void(PauseForm&)> inspect, int times = 1)
    {
        // A zero-interval timer still fires inside the nested event loop of the pause window's
        // exec and inside the window's waits. This lets the test act while the window is blocked.
        // Parenting the timer to the window deletes it along with the window.
        auto* poll = new QTimer(window.get());
        poll->setInterval(0);
        // The count is shared because each lambda copy must see the same remaining number. The
        // poll stops before inspect runs, so a key click in inspect cannot start a second
        // inspection.
        auto left = std::make_shared<int>(times);
        QObject::connect(poll, &QTimer::timeout, [this, poll, inspect, left] {
            PauseForm* pause = window->pauseForm();
            if (!pause->isVisible())
                return;
            if (--*left <= 0)
                poll->stop();
            inspect(*pause);
        });
        poll->start();
    }

    QStringList soundNames() const
    {
        QStringList names;
        for (const QString& line : soundLines())
            names << line.section('\t', 2, 2);
        return names;
    }
    // The Window colour is the one setColours gives each life mark: yellow while the life is left,
    // red once it is lost.
    QColor lifeColour(int index) const { return window->lnLife(index)->palette().color(QPalette::Window); }

    std::unique_ptr<frmSnake> window;
    int interval = 0;
};

}  // namespace

TEST_F(SnakeWindow, AFastGameEatenToTheStoredScore)
{
    QString levelShown;
    modals.onInstructions = [&](frmInstructions& instructions) {
        QComboBox& levels = *window->cboLevel();
        // The list is read before any change, so it still shows the level chosen by default.
        levelShown = levels.currentText();
        levels.setCurrentIndex(0);
        // Index 0 and then index 4 apply level 1 and then level 5; the later one stands.
        levels.setCurrentIndex(4);
        // Enter in the level list starts the game.
        QTest::keyClick(&levels, Qt::Key_Return);
        EXPECT_FALSE(instructions.isVisible());
    };
    start({QStringLiteral("a b")}, join(place(10, 110), place(10, 120)));
    EXPECT_EQ(levelShown, "3 - Medium");
    // The interval and the points are both those of level 5: 20 ms and 25 per character.
    EXPECT_EQ(interval, 20) << "level 1, then level 5";
    EXPECT_EQ(window->game()->pointsPerCharacter(), 25);
    EXPECT_EQ(window->lblTranslation()->text(), "TRANSLATION 1");
    EXPECT_TRUE(window->Timer1()->isEnabled());
    EXPECT_TRUE(window->Timer2()->isEnabled());

    tick();
    EXPECT_EQ(window->lblScore()->text(), "25");
    // The blank after A is filled in on the same tick, so the phrase line already reads "A ".
    EXPECT_EQ(window->txtPhrase()->text(), "A ") << "the blank comes with the A";

    bool escapeIgnored = false;
    QString heading, line;
    onPause([&](PauseForm& pause) {
        heading = pause.Label1()->text();
        line = pause.Label2()->text();
        QTest::keyClick(&pause, Qt::Key_Escape);
        // Escape has been ignored if no end code has been recorded yet while the final message is
        // still up.
        escapeIgnored = endCodes.empty();
    });
    tick();
    EXPECT_EQ(heading, "Well done!");
    EXPECT_EQ(line, "You ate every phrase");
    EXPECT_TRUE(escapeIgnored) << "Escape does not end the game during its last message";
    EXPECT_FALSE(window->Timer1()->isEnabled());
    // Two characters at 25 each plus the phrase bonus make the stored 100.
    EXPECT_EQ(shownScoreRow("Top 10 scores").value(2), "100");
    EXPECT_EQ(endCodes, std::vector<int>{0});
    // The six sounds are the click that starts the game, the new game's warning, one bite per
    // character, the finished phrase, and the win.
    EXPECT_EQ(soundNames().mid(0, 6), (QStringList{"CLICK", "ufowarn", "bite", "bite", "Happy_Alert", "Magic"}));

    expectOneScoreRow({{"numberScore", "100"}, {"tActivity", "Slither"}});
    EXPECT_FALSE(QFile::exists(copyPath(1)));
}

TEST_F(SnakeWindow, TheBoardIsBlankUntilTheGameStartsWithTheSnakeAtItsLeftEdge)
{
    // The snake's pixels: the middle of its top segment, 10 pixels inside the board.
    const auto snakeColour = [&] {
        const QImage board = window->picBoard()->grab().toImage();
        // The pixel is scaled by the device pixel ratio so it lands on the same board point on
        // high-density screens.
        return board.pixelColor(board.devicePixelRatio() * QPoint(2 * SnakeBoard::kMargin, 3 * SnakeBoard::kMargin));
    };
    QColor beforeTheGame;
    modals.onInstructions = [&](frmInstructions&) { beforeTheGame = snakeColour(); };
    start({QStringLiteral("a")}, place(400, 200));
    // The board has no game before New_Game hands it one, so the pixel shows the plain background.
    EXPECT_EQ(beforeTheGame, SnakeBoard::kBackground);
    EXPECT_EQ(snakeColour(), QColor(Qt::black)) << "the new snake lies at the left edge";
}

TEST_F(SnakeWindow, ACrashPausesTheGameAndEscapeInAPauseEndsItWithoutAScore)
{
    // The decoy lies right under the snake's head.
    start({QStringLiteral("xy")}, join(place(300, 200, 10, 110, 'K'), place(300, 250)));
    EXPECT_EQ(interval, 60) << "level 3 when nothing is chosen";

    QString heading;
    bool timersStopped = false;
    // Space is any key other than Escape, so it closes the pause and lets the game restart.
    onPause([&](PauseForm& pause) {
        heading = pause.Label1()->text();
        timersStopped = !window->Timer1()->isEnabled() && !window->Timer2()->isEnabled();
        QTest::keyClick(&pause, Qt::Key_Space);
    });
    tick();
    EXPECT_EQ(heading, "Wrong letter!");
    EXPECT_TRUE(timersStopped);
    // The highest-numbered mark is the first to turn red.
    EXPECT_EQ(lifeColour(5), QColor(255, 0, 0));
    EXPECT_EQ(lifeColour(4), QColor(255, 255, 0));
    EXPECT_EQ(window->game()->lives(), 4);
    // The game goes on with the same character at a new place.
    EXPECT_TRUE(window->Timer1()->isEnabled());
    EXPECT_EQ(window->game()->target(), QLatin1Char('X'));
    EXPECT_EQ(window->game()->targetPoint(), (Point{300, 250}));

    onPause([&](PauseForm& pause) {
        heading = pause.Label1()->text();
        timersStopped = !window->Timer1()->isEnabled();
        QTest::keyClick(&pause, Qt::Key_Escape);
    });
    // P opens a modal pause, and Escape in it unloads the activity before the game can go on.
    key(Qt::Key_P);
    EXPECT_EQ(heading, "Paused");
    EXPECT_TRUE(timersStopped);
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_FALSE(QFile::exists(copyPath(1))) << "Escape ends through the window's unload";
    const auto stored = scoreRows("numberScore");
    EXPECT_TRUE(stored.empty());
}

// The marks are named for screen readers in the interface language.
TEST_F(SnakeWindow, TheLifeMarksAreNamedInSpanish)
{
    interfaceLanguage = edition::InterfaceLanguage::Spanish;
    start({QStringLiteral("q")}, {});
    // The language change is delivered at once, so the marks are named again in Spanish.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(window->lnLife(1)->accessibleName(), "vida 1");
    EXPECT_EQ(window->lnLife(5)->accessibleName(), "vida 5");
}

TEST_F(SnakeWindow, TheLastLifeEndsTheGameWithItsScore)
{
    start({QStringLiteral("q")}, {});
    QStringList lines;
    onPause(
        [&](PauseForm& pause) {
            lines << pause.Label2()->text();
            QTest::keyClick(&pause, Qt::Key_Space);
        },
        kLives);
    for (int crash = 0; crash < kLives && endCodes.empty(); ++crash) {
        key(Qt::Key_Right);
        // A crash turns Timer1 off, and ticking stops there. The 100-step limit keeps a run that
        // never crashes from looping without end.
        for (int step = 0; step < 100 && window->Timer1()->isEnabled(); ++step)
            tick();
    }
    EXPECT_EQ(lines, (QStringList{"Press any key to go on", "Press any key to go on", "Press any key to go on",
                                  "Press any key to go on", "Game over"}));
    EXPECT_EQ(lifeColour(1), QColor(255, 0, 0));
    // The score window appears once, when the last life is lost.
    EXPECT_EQ(modals.scores.size(), 1u);
    EXPECT_EQ(endCodes, std::vector<int>{0});
}

TEST_F(SnakeWindow, TheLevelListHasTheFocusSoTheArrowsChooseTheLevelAndEnterStartsIt)
{
    bool listHadFocus = false;
    bool startedByEnter = false;
    modals.onInstructions = [&](frmInstructions& instructions) {
        // Keys go where the window's focus is, as the keyboard sends them.
        QWidget* focused = instructions.focusWidget();
        listHadFocus = focused && focused == window->cboLevel();
        if (!focused)
            return;
        // Down moves the list from level 3 to level 4, and Return starts the game from the list.
        QTest::keyClick(focused, Qt::Key_Down);
        QTest::keyClick(focused, Qt::Key_Return);
        startedByEnter = !instructions.isVisible();
    };
    start({QStringLiteral("ab")}, {});
    EXPECT_TRUE(listHadFocus);
    EXPECT_TRUE(startedByEnter);
    EXPECT_EQ(interval, 40) << "one step down from level 3 is level 4";
    EXPECT_EQ(window->game()->pointsPerCharacter(), 20);
}

TEST_F(SnakeWindow, EscapeEndsTheProgramDuringTheHoldsWithoutAScore)
{
    struct Case {
        const char* hold;
        QStringList phrases;
        std::vector<double> draws;
    };
    const std::vector<Case> cases{
        // The decoy lies right under the snake's head: the second after the crash.
        {"after a crash", {QStringLiteral("xy")}, join(place(300, 200, 10, 110, 'K'), place(300, 250))},
        // The one character lies under the head: the second after the last phrase.
        {"after the last phrase", {QStringLiteral("a")}, join(place(10, 110), place(10, 120))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        // Each case builds a fresh window, but the end codes belong to the fixture, so they are
        // cleared here.
        endCodes.clear();
        start(c.phrases, c.draws);
        bool held = false;
        // The zero-delay shot fires during the hold after the crash or after the win, while Timer1
        // is off. Escape then unloads the activity, and the code after the hold sees ending() and
        // stops.
        QTimer::singleShot(0, window.get(), [&] {
            held = !window->Timer1()->isEnabled();
            key(Qt::Key_Escape);
        });
        bool pauseShown = false;
        onPause([&](PauseForm& pause) {
            pauseShown = true;
            QTest::keyClick(&pause, Qt::Key_Space);
        });
        tick();
        EXPECT_TRUE(held) << "Escape came while the snake was held";
        EXPECT_EQ(endCodes, std::vector<int>{0});
        // No pause window and no score window appear once Escape has ended the game during a hold.
        EXPECT_FALSE(pauseShown);
        EXPECT_TRUE(modals.scores.empty());
        EXPECT_FALSE(QFile::exists(copyPath(1)));
    }
    const auto stored = scoreRows("numberScore");
    EXPECT_TRUE(stored.empty());
}
