/*
 * Exercises GridhuntGame only through its public calls. Each test builds a game from plain texts
 * with a fixed seed, reads back where the phrases were placed, and replays pointer entries and
 * clicks over those cells. The checks cover finding in either direction, recolouring after hits
 * and misses, repeated entries, duplicate phrases, and phrases the grid could not take.
 */
#include "activities/puzzles/14gridhunt/rules/GridhuntGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace gridhunt {
namespace {

using platform::RandomSource;

// Rebuilds a phrase's cells from its placement by stepping k cells from the start along the
// direction, one step per character, so the cells follow the phrase's reading order.
std::vector<int> cellsOf(const GridhuntGame& game, int phrase)
{
    const Placement& placement = game.placement(phrase);
    std::vector<int> cells;
    for (int k = 0; k < game.phrase(phrase).text.size(); ++k)
        cells.push_back(LetterGrid::cellOf(placement.start, placement.direction, k));
    return cells;
}

// Clicks the first cell, passes over the others and clicks the last.
ClickOutcome trace(GridhuntGame& game, const std::vector<int>& cells)
{
    // Outside a trace, entering only records the cell; the first letter comes from the click that
    // opens the trace.
    game.enter(cells.front());
    game.click(cells.front());
    for (std::size_t i = 1; i < cells.size(); ++i)
        game.enter(cells[i]);
    // The last cell's letter was added when that cell was entered, so this click only closes the
    // trace; for a one-cell phrase, the opening click's letter is the whole text.
    return game.click(cells.back());
}

// Each translation is the text with a "T-" prefix, so translationText results can be predicted;
// the seed defaults to 3.
GridhuntGame makeGame(std::vector<QString> texts, std::uint64_t seed = 3)
{
    std::vector<GridhuntPhrase> phrases;
    for (const QString& text : texts)
        phrases.push_back({text, QStringLiteral("T-") + text});
    return GridhuntGame(std::move(phrases), RandomSource(seed));
}

TEST(GridhuntGame, TracingForwardsOrBackwardsFindsAPhraseOnce)
{
    GridhuntGame game = makeGame({QStringLiteral("LE CHAT NOIR"), QStringLiteral("BONJOUR")});
    ASSERT_EQ(game.phrasesLeft(), 2);
    std::vector<int> cells = cellsOf(game, 0);
    // Reversed cells read the phrase backwards, which findSelection matches on its second pass.
    std::reverse(cells.begin(), cells.end());

    const ClickOutcome backwards = trace(game, cells);
    EXPECT_EQ(backwards.kind, ClickOutcome::Found);
    EXPECT_EQ(backwards.phrase, 0);
    EXPECT_TRUE(game.isFound(0));
    EXPECT_EQ(game.phrasesLeft(), 1);
    for (int cell : cells)
        EXPECT_EQ(game.colour(cell), CellColour::Blue);

    // The same cells again find nothing and stay blue.
    EXPECT_EQ(trace(game, cells).kind, ClickOutcome::Missed);
    EXPECT_EQ(game.colour(cells.front()), CellColour::Blue);
    EXPECT_FALSE(game.finished());

    const ClickOutcome forwards = trace(game, cellsOf(game, 1));
    EXPECT_EQ(forwards.phrase, 1);
    EXPECT_TRUE(game.finished());
    // Once every placed phrase is found, click returns Ignored before looking at the cell.
    EXPECT_EQ(game.click(1).kind, ClickOutcome::Ignored) << "nothing is traced after the end";
}

TEST(GridhuntGame, AWrongTraceTurnsItsCellsWhiteAgain)
{
    GridhuntGame game = makeGame({QStringLiteral("MAISON")});
    std::vector<int> cells = cellsOf(game, 0);
    // Dropping the last cell leaves "MAISO", which matches no phrase in either direction.
    cells.pop_back();
    game.enter(cells.front());
    EXPECT_EQ(game.click(cells.front()).kind, ClickOutcome::Started);
    for (std::size_t i = 1; i < cells.size(); ++i)
        game.enter(cells[i]);
    // Traced cells stay yellow until the closing click settles them.
    EXPECT_EQ(game.colour(cells.back()), CellColour::Yellow);
    EXPECT_EQ(game.traced(), QStringLiteral("MAISO"));
    EXPECT_EQ(game.click(cells.back()).kind, ClickOutcome::Missed);
    EXPECT_FALSE(game.selecting());
    for (int cell : cells)
        EXPECT_EQ(game.colour(cell), CellColour::White);
}

TEST(GridhuntGame, EnteringACellAgainAppendsItAgainButStayingOnItDoesNot)
{
    GridhuntGame game = makeGame({QStringLiteral("A")});
    const int cell = cellsOf(game, 0).front();
    game.enter(cell);
    game.click(cell);
    game.enter(cell);  // still the same cell: nothing appended
    EXPECT_EQ(game.traced(), QStringLiteral("A"));
    const ClickOutcome outcome = game.click(cell);
    EXPECT_EQ(outcome.kind, ClickOutcome::Found) << "a one-letter phrase: its cell clicked twice";

    GridhuntGame other = makeGame({QStringLiteral("AB")});
    const std::vector<int> cells = cellsOf(other, 0);
    // No enter comes before this click, and the click makes cells[0] the last entered cell. Going
    // B, A, B then appends one letter per move after the opening A, which gives ABAB.
    other.click(cells[0]);
    other.enter(cells[1]);
    other.enter(cells[0]);
    other.enter(cells[1]);
    EXPECT_EQ(other.traced(), QStringLiteral("ABAB"));
}

TEST(GridhuntGame, TwoEqualPhrasesAreStruckInListOrder)
{
    GridhuntGame game = makeGame({QStringLiteral("OUI"), QStringLiteral("NON"), QStringLiteral("OUI")});
    // Both OUI entries are equal, so tracing entry 2's cells strikes entry 0 first, as the lowest
    // unfound match.
    EXPECT_EQ(trace(game, cellsOf(game, 2)).phrase, 0);
    // The same cells are blue now but still give their letters; with entry 0 found, the match
    // falls to entry 2.
    EXPECT_EQ(trace(game, cellsOf(game, 2)).phrase, 2);
}

// Phrases that were not placed are left out of the game: they cannot be
// found, and the game ends when the placed ones are.
TEST(GridhuntGame, PhrasesNotPlacedTakeNoPart)
{
    const QString tooLong = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN");  // 40 letters
    GridhuntGame game = makeGame({tooLong, QString(), QStringLiteral("PAIN")});
    EXPECT_FALSE(game.placement(0).placed);
    EXPECT_FALSE(game.placement(1).placed) << "an empty phrase counts as not placed";
    // Only PAIN is counted, because the two unplaced entries never add to phrasesLeft.
    EXPECT_EQ(game.phrasesLeft(), 1);
    // Even the exact text of an unplaced phrase finds nothing, since findSelection skips unplaced
    // entries.
    EXPECT_EQ(game.findSelection(tooLong), std::nullopt);
    // Fifteen characters of the unplaced text are kept before the marker.
    EXPECT_EQ(game.listText(0, QStringLiteral("too long")), QStringLiteral("1. ABCDEFGHIJKLMNO... <too long>"));
    EXPECT_EQ(game.listText(2, QStringLiteral("too long")), QStringLiteral("3. PAIN"));
    EXPECT_EQ(game.translationText(2), QStringLiteral("3. T-PAIN"));

    trace(game, cellsOf(game, 2));
    // The game ends with PAIN found; the two unplaced phrases are not waited for.
    EXPECT_TRUE(game.finished());
}

TEST(GridhuntGame, ALoneUnplaceablePhraseLeavesNothingToPlay)
{
    GridhuntGame game = makeGame({QString(40, QLatin1Char('E'))});
    EXPECT_FALSE(game.playable());
    // With nothing placed, finished stays false even though phrasesLeft is 0.
    EXPECT_FALSE(game.finished()) << "no score without a game";
    EXPECT_EQ(game.click(1).kind, ClickOutcome::Ignored);
}

}  // namespace
}  // namespace gridhunt
