/*
 * Tests the snake rules through a board 200 units square and a scripted random source. The game is
 * built from a list of draws: `at` and `letter` turn a wanted point or decoy letter into the draw
 * that picks it, `place` gives the five draws of one placement, and `join` chains placements in
 * the order the game uses them. Each test then steers and ticks the game and checks the snake,
 * target, decoy, score and lives.
 */
#include "activities/arcade/12slither/rules/SnakeGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace slither {
namespace {

using platform::RandomSource;

constexpr int kBoard = 200;  // 20 grid steps each way

// The draw that puts a coordinate at value on the board.
double at(int value)
{
    // The draw falls in the middle of the grid slot for value; for example, at(110) = (11 + 0.5) /
    // 20 = 0.575.
    return (value / kStep + 0.5) / (kBoard / kStep);
}

// The draw that makes decoy letter c.
double letter(char c)
{
    // Decoy letters are counted from B, so the draw for B is 0.5 / kDecoyLetters and A has no
    // slot.
    return (c - 'B' + 0.5) / kDecoyLetters;
}

// The draws of one placement: the target at t, the decoy at d showing decoy.
std::vector<double> place(Point t, Point d = {190, 190}, char decoy = 'Z')
{
    // The order is target x, target y, decoy x, decoy y, decoy letter. The default decoy sits at
    // the far corner, away from the snake's path.
    return {at(t.x), at(t.y), at(d.x), at(d.y), letter(decoy)};
}

std::vector<double> join(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Each phrase gets the translation "T:" plus its text, so tests can tell which phrase is current.
// newGame is called before returning, so the first placement has already used its draws.
SnakeGame game(std::vector<QString> texts, std::vector<double> draws, SnakeGame::CharacterShown shown = {})
{
    std::vector<SnakePhrase> phrases;
    for (const QString& text : texts)
        phrases.push_back({text, QStringLiteral("T:") + text});
    SnakeGame g(std::move(phrases), kBoard, kBoard, RandomSource::scripted(std::move(draws)), std::move(shown));
    g.newGame();
    return g;
}

void ticks(SnakeGame& g, int count)
{
    for (int i = 0; i < count; ++i)
        g.tick();
}

TEST(SnakeSpeed, LevelsSetTheIntervalAndThePoints)
{
    const struct {
        int level;
        std::optional<Speed> speed;
    } cases[] = {{1, Speed{120, 5}}, {2, Speed{85, 10}}, {3, Speed{60, 15}}, {4, Speed{40, 20}},
                 {5, Speed{20, 25}}, {0, std::nullopt},  {6, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(speedOfLevel(c.level), c.speed) << "level " << c.level;

    SnakeGame g = game({QStringLiteral("A")}, {});
    g.setSpeed(1);
    g.setSpeed(5);
    EXPECT_FALSE(g.setSpeed(9));
    // An unknown level is refused and leaves the last good level in force.
    EXPECT_EQ(g.pointsPerCharacter(), 25) << "level 1 then 5, then an unknown level: level 5 stands";
}

TEST(SnakeMoves, ANewSnakeLiesAlongTheLeftEdgeAndNeverTurnsBackOnItself)
{
    // No draws are scripted, and the test looks only at the snake.
    SnakeGame g = game({QStringLiteral("A")}, {});
    ASSERT_EQ(g.cells().size(), 10u);
    // The tail comes first in cells() and the head last, so the new snake runs from (10, 10) down
    // to (10, 100) and heads down.
    EXPECT_EQ(g.cells().front(), (Point{10, 10}));
    EXPECT_EQ(g.head(), (Point{10, 100}));

    EXPECT_FALSE(g.steer(Direction::Up)) << "straight back up";
    // Two keys within one tick: left, then up, would turn the snake onto itself.
    EXPECT_TRUE(g.steer(Direction::Left));
    // Up is measured against the direction the snake last moved (down), not against the Left that
    // is still pending, so it is refused.
    EXPECT_FALSE(g.steer(Direction::Up));
    EXPECT_TRUE(g.steer(Direction::Right));
    g.tick();
    // Right replaced the pending Left, so one tick moves the head from (10, 100) to (20, 100).
    EXPECT_EQ(g.head(), (Point{20, 100}));
    EXPECT_FALSE(g.steer(Direction::Left));
    EXPECT_TRUE(g.steer(Direction::Up));
}

TEST(SnakeMoves, TheEdgePointIsOnTheBoardOneStepFurtherIsACrash)
{
    SnakeGame g = game({QStringLiteral("A")}, {});
    g.steer(Direction::Right);
    // (200 − 10) / 10 = 19 ticks take the head from x = 10 to x = 200, which is still on the
    // board.
    ticks(g, (kBoard - 10) / kStep);
    EXPECT_EQ(g.head().x, kBoard);
    EXPECT_TRUE(g.running());
    EXPECT_EQ(g.tick().crash, Crash::Wall);
    EXPECT_FALSE(g.running());
}

TEST(SnakeMoves, RunningIntoItsOwnBodyIsACrash)
{
    SnakeGame g = game({QStringLiteral("A")}, {});
    g.steer(Direction::Right);
    g.tick();
    g.steer(Direction::Up);
    g.tick();
    g.steer(Direction::Left);
    // The head goes (20, 100), (20, 90), then (10, 90), a body cell. A run into the body reports
    // Crash::Wall, the same kind as the edge.
    EXPECT_EQ(g.tick().crash, Crash::Wall);
}

TEST(SnakeEats, ACharacterPaysItsPointsAndGrowsTheSnakeByTwoOverTwoTicks)
{
    // Each target lies straight below the head: A at (10, 110) is eaten on the first tick, and B
    // is placed at (10, 150).
    SnakeGame g = game({QStringLiteral("AB")}, join({place({10, 110}), place({10, 150})}));
    ASSERT_EQ(g.target(), QLatin1Char('A'));

    const TickOutcome outcome = g.tick();
    EXPECT_TRUE(outcome.ate);
    EXPECT_FALSE(outcome.phraseDone);
    // Level 3 is in force by default, and it pays 15 per character.
    EXPECT_EQ(g.score(), 15);
    EXPECT_EQ(g.colour(), SnakeColour::Fed);
    EXPECT_EQ(g.phraseLine(), QStringLiteral("A"));
    EXPECT_EQ(g.target(), QLatin1Char('B'));
    EXPECT_EQ(g.targetPoint(), (Point{10, 150}));
    // The count is 12 right after the bite, while the tail holds still for the next two ticks.
    ASSERT_EQ(g.cells().size(), 12u);

    const Point tail = g.cells().front();
    ticks(g, 2);
    EXPECT_EQ(g.cells().front(), tail) << "the tail stays put for two ticks";
    g.tick();
    EXPECT_NE(g.cells().front(), tail);
    EXPECT_EQ(g.colour(), SnakeColour::Moving);
}

// A two-word phrase at each level: the blank is never a target, it joins the
// phrase line with the character before it, and the phrase pays its
// characters plus the bonus.
TEST(SnakeEats, BlanksAreFilledInAndAPhrasePaysItsBonusAtEveryLevel)
{
    for (int level = 1; level <= kLevels; ++level) {
        SnakeGame g = game({QStringLiteral("AB CD")},
                           join({place({10, 110}), place({10, 120}), place({10, 130}), place({10, 140})}));
        // The level is set after newGame, and the points still follow it.
        g.setSpeed(level);
        ticks(g, 2);
        EXPECT_EQ(g.phraseLine(), QStringLiteral("AB ")) << "level " << level;
        EXPECT_EQ(g.target(), QLatin1Char('C'));
        g.tick();
        const TickOutcome last = g.tick();
        EXPECT_TRUE(last.phraseDone && last.won) << "level " << level;
        EXPECT_EQ(g.score(), 4 * speedOfLevel(level)->pointsPerCharacter + kPhraseBonus) << "level " << level;
        EXPECT_EQ(g.phraseLine(), QStringLiteral("AB CD"));
    }
}

TEST(SnakeEats, PhrasesFollowOneAnotherAndOddOnesNeverHang)
{
    // A phrase ending in a blank, an empty one, one of blanks only, and one
    // whose accented letter the board cannot draw.
    const auto shown = [](QChar c) { return c != QChar(u'É'); };
    // Only two placements are scripted, because only A and T are ever targets.
    SnakeGame g = game({QStringLiteral("A "), QString(), QStringLiteral("  "), QStringLiteral("ÉT")},
                       join({place({10, 110}), place({10, 120})}), shown);
    EXPECT_EQ(g.translation(), QStringLiteral("T:A "));
    const TickOutcome first = g.tick();
    EXPECT_TRUE(first.phraseDone) << "the trailing blank does not hold the phrase open";
    EXPECT_FALSE(first.won);
    // The empty phrase and the blanks-only phrase are passed over, so play jumps from phrase 0 to
    // phrase 3.
    EXPECT_EQ(g.currentPhrase(), 3);
    EXPECT_EQ(g.translation(), QStringLiteral("T:ÉT"));
    // É cannot be drawn, so it is filled into the phrase line at once and T becomes the only
    // target.
    EXPECT_EQ(g.phraseLine(), QStringLiteral("É"));
    EXPECT_EQ(g.target(), QLatin1Char('T'));
    EXPECT_TRUE(g.tick().won);
    // Only A and T pay points (15 each at level 3), and both real phrases pay the bonus; the
    // skipped ones pay nothing.
    EXPECT_EQ(g.score(), 2 * 15 + 2 * kPhraseBonus);
}

TEST(SnakeDecoy, NeverTheTargetNeverOnTheSnakeAndNeverA)
{
    // The decoy is first drawn onto the snake and as the target's letter.
    SnakeGame g = game({QStringLiteral("Q")}, {at(100), at(100), at(10), at(50), at(60), at(70), letter('Q'), 0.999});
    EXPECT_EQ(g.decoyPoint(), (Point{60, 70}));
    EXPECT_EQ(g.decoy(), QLatin1Char('Z'));

    // A source that keeps giving the target's letter still yields another one.
    SnakeGame stuck = game({QStringLiteral("B")}, {});
    EXPECT_NE(stuck.decoy(), QLatin1Char('B'));
    EXPECT_NE(stuck.decoy(), QLatin1Char('A'));
}

TEST(SnakeDecoy, EatingTheDecoyCostsALifeAndTheSameCharacterComesBack)
{
    // The decoy K sits under the head at (10, 110), and the second placement gives the target's
    // point after the restart.
    SnakeGame g = game({QStringLiteral("XY")}, join({place({150, 150}, {10, 110}, 'K'), place({100, 50})}));
    EXPECT_EQ(g.tick().crash, Crash::Decoy);
    EXPECT_FALSE(g.steer(Direction::Right)) << "keys do nothing while the crash is held";
    EXPECT_EQ(g.tick().crash, Crash::None) << "and the snake does not move";
    g.loseLife();
    EXPECT_EQ(g.lives(), kLives - 1);
    EXPECT_EQ(g.colour(), SnakeColour::Crashed);

    g.restartAfterCrash();
    EXPECT_TRUE(g.running());
    // The restart puts the snake back on the left edge heading down, and it uses the next
    // placement for the same character X.
    EXPECT_EQ(g.head(), (Point{10, 100}));
    EXPECT_EQ(g.direction(), Direction::Down);
    EXPECT_EQ(g.target(), QLatin1Char('X'));
    EXPECT_EQ(g.targetPoint(), (Point{100, 50}));
}

TEST(SnakeDecoy, ATargetSharingTheDecoysPointIsEatenAndAWonGameStaysWon)
{
    // The target and the decoy share (10, 110). Eating the target takes precedence, so there is no
    // crash.
    SnakeGame g = game({QStringLiteral("A")}, place({10, 110}, {10, 110}, 'M'));
    const TickOutcome outcome = g.tick();
    EXPECT_TRUE(outcome.won);
    EXPECT_EQ(outcome.crash, Crash::None);
    EXPECT_FALSE(g.running());
    // Once won, the game stops running, and a later tick does nothing.
    EXPECT_FALSE(g.tick().ate);
    EXPECT_EQ(g.score(), 15 + kPhraseBonus);
}

TEST(SnakeLives, TheFifthCrashEndsTheGame)
{
    SnakeGame g = game({QStringLiteral("A")}, {});
    for (int life = kLives; life > 0; --life) {
        g.steer(Direction::Right);
        // With no draws, the target and decoy are placed where the test cannot rely on them, so
        // each life runs right until some crash ends it.
        while (g.tick().crash == Crash::None) {
        }
        g.loseLife();
        // After the last loseLife the restart leaves the game stopped.
        g.restartAfterCrash();
    }
    EXPECT_EQ(g.lives(), 0);
    EXPECT_FALSE(g.running());
}

}  // namespace
}  // namespace slither
