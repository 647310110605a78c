/*
 * Checks HunchGame's rules through its public calls. It covers dealing, scoring, and keeping or
 * passing the turn on a pick, plus tiles shown at the deal for characters without a key and
 * phrases that are passed over. It also covers the computer's skill tier and key choice, the turn
 * clock, and dealing every phrase of a game. Draws come from a RandomSource built from a constant
 * or a scripted list, so tile points and choices are fixed.
 */
#include "activities/puzzles/06hunchword/rules/HunchGame.h"

#include <gtest/gtest.h>

using namespace hunchword;

namespace {

// Every draw the same: tiles worth 500 points, the last phrase still to come.
RandomSource always(double value)
{
    return RandomSource::from([value] { return value; });
}

// Keys are numbered from 1 in alphabet order; a letter missing from the alphabet gives 0, since
// indexOf returns -1.
int keyOf(const HunchGame& game, const QString& letter) { return static_cast<int>(game.alphabet().indexOf(letter)) + 1; }

HunchGame oneLetterGame(const char* phrase, const char* language = "French")
{
    // Builds a game of one phrase with a placeholder translation and every draw fixed at 0.95.
    return HunchGame({{QString::fromUtf8(phrase), "translation"}}, courseAlphabet(language), always(0.95));
}

}  // namespace

TEST(HunchGame, ALetterRevealsAllItsTilesAndTheirPointsGoToThePicker)
{
    HunchGame game({{"la salade", "the salad"}}, courseAlphabet("French"), always(0.95));
    ASSERT_TRUE(game.newGame());
    // Eight tiles: the blank between the words takes none.
    ASSERT_EQ(game.tiles().size(), 8u);
    EXPECT_EQ(game.tiles()[0].points, 500);

    const PickOutcome hit = game.pick(keyOf(game, "A"));
    EXPECT_TRUE(hit.taken);
    // "la salade" holds three A tiles at 500 each, which gives 1500.
    EXPECT_EQ(hit.matches, 3);
    EXPECT_EQ(hit.gained, 1500);
    EXPECT_EQ(game.points(Player::Learner), 1500);
    EXPECT_EQ(game.player(), Player::Learner) << "a right letter keeps the turn";
    EXPECT_EQ(game.tiles()[1].look, Look::Matched);
    game.revealMatched();
    EXPECT_EQ(game.tiles()[1].look, Look::Revealed);
    EXPECT_FALSE(game.pick(keyOf(game, "A")).taken) << "a key is used once a phrase";

    const PickOutcome miss = game.pick(keyOf(game, "Z"));
    EXPECT_EQ(miss.matches, 0);
    // A miss passes the turn; the computer then keeps it through four hits.
    EXPECT_EQ(game.player(), Player::Computer);
    EXPECT_EQ(game.points(Player::Computer), 0);
    for (const char* letter : {"L", "S", "D", "E"})
        game.pick(keyOf(game, letter));
    game.revealMatched();
    EXPECT_TRUE(game.solved());
    // L twice, then S, D and E once each: five tiles at 500 make 2500.
    EXPECT_EQ(game.points(Player::Computer), 2500);
    // With the only phrase solved, nothing is left, so the game ends.
    EXPECT_EQ(game.afterPhrase(), AfterPhrase::GameOver);
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(game.phrasesLeft(), 0);
}

TEST(HunchGame, APhraseOfOneRepeatedLetterIsSolvedByOnePick)
{
    HunchGame game = oneLetterGame("ooo");
    ASSERT_TRUE(game.newGame());
    game.pick(keyOf(game, "O"));
    game.revealMatched();
    EXPECT_TRUE(game.solved());
    // Three O tiles at 500 each.
    EXPECT_EQ(game.points(Player::Learner), 1500);
}

TEST(HunchGame, CharactersWithoutAKeyAreShownAtTheDealAndScoreNothing)
{
    // The English keyboard has no É; German keeps ß as one key when upper-cased.
    HunchGame english = oneLetterGame("café", "English");
    ASSERT_TRUE(english.newGame());
    // Tile 3 is É. With no key to pick it, it is revealed at the deal and worth nothing, so C, A
    // and F alone solve the phrase.
    EXPECT_EQ(english.tiles()[3].letter, QString::fromUtf8("É"));
    EXPECT_EQ(english.tiles()[3].look, Look::Revealed);
    EXPECT_EQ(english.tiles()[3].points, 0);
    for (const char* letter : {"C", "A", "F"})
        english.pick(keyOf(english, letter));
    english.revealMatched();
    EXPECT_TRUE(english.solved());

    HunchGame german = oneLetterGame("Straße", "German");
    ASSERT_TRUE(german.newGame());
    // Straße gives six tiles with ß as one of them, and the ß key matches it once.
    ASSERT_EQ(german.tiles().size(), 6u);
    EXPECT_EQ(german.tiles()[4].letter, QString::fromUtf8("ß"));
    EXPECT_EQ(german.pick(keyOf(german, QString::fromUtf8("ß"))).matches, 1);
}

TEST(HunchGame, PhrasesWithNothingToPickArePassedOver)
{
    HunchGame game({{"  ", "blanks"}, {"日本", "no keys"}, {"oui", "yes"}}, courseAlphabet("French"), always(0.0));
    ASSERT_TRUE(game.newGame());
    // The all-blank phrase and the phrase whose characters have no key are both passed over, so
    // the first phrase dealt is the third.
    EXPECT_EQ(game.currentPhrase().text, "oui");
    EXPECT_EQ(game.phrasesLeft(), 1);

    HunchGame nothing({{"", "empty"}}, courseAlphabet("French"), always(0.0));
    // A list holding only an empty phrase leaves nothing to deal: newGame fails and the game
    // counts as over.
    EXPECT_FALSE(nothing.newGame());
    EXPECT_TRUE(nothing.gameOver());

    HunchGame noKeyboard = HunchGame({{"oui", "yes"}}, courseAlphabet("Klingon"), always(0.0));
    EXPECT_FALSE(noKeyboard.newGame()) << "without keys nothing can be picked";
}

TEST(HunchGame, TheComputerKnowsMoreAsThePhraseOpensAndAlwaysWhileTrailing)
{
    // Ten different letters: each pick reveals one tenth.
    HunchGame game = oneLetterGame("ABCDEFGHIJ");
    ASSERT_TRUE(game.newGame());
    struct Step {
        const char* letter;
        int tier;  // after that letter is revealed
    };
    // With nothing revealed, the computer is at tier 5.
    EXPECT_EQ(game.skillTier(), 5);
    game.switchTurn();  // the computer picks first, so it never trails
    // From the table: 10 percent revealed keeps tier 5, and each further 20 percent lowers it by
    // one. So 20 and 30 percent give 4, 40 and 50 give 3, 60 and 70 give 2, and 80 gives 1.
    for (const Step& step : {Step{"A", 5}, Step{"B", 4}, Step{"C", 4}, Step{"D", 3}, Step{"E", 3}, Step{"F", 2},
                             Step{"G", 2}, Step{"H", 1}}) {
        game.pick(keyOf(game, step.letter));
        game.revealMatched();
        EXPECT_EQ(game.skillTier(), step.tier) << "after " << step.letter;
    }

    // Tiles worth 50 for the learner's lead, then whatever the draws.
    HunchGame trailing({{"AABCDEFGHI", "letters"}}, courseAlphabet("French"),
                       RandomSource::scripted({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.3, 0.7, 0.99}));
    ASSERT_TRUE(trailing.newGame());
    trailing.pick(keyOf(trailing, "A"));  // the learner leads by 100
    trailing.revealMatched();
    trailing.switchTurn();
    // Trailing puts the computer at tier 1 whatever is revealed.
    EXPECT_EQ(trailing.skillTier(), 1);
    // Every sure pick is a hidden letter of the phrase.
    int picks = 0;
    while (trailing.points(Player::Computer) < trailing.points(Player::Learner)) {
        ASSERT_EQ(trailing.skillTier(), 1);
        ASSERT_GT(trailing.pick(trailing.chooseComputerKey()).matches, 0) << "pick " << picks;
        trailing.revealMatched();
        ++picks;
    }
    EXPECT_EQ(picks, 2) << "two 50-point letters draw level";
    // After the two picks, 4 of 10 tiles are revealed, which is 40 percent and gives tier 3 as in
    // the table above.
    EXPECT_EQ(trailing.skillTier(), 3) << "a tie is not trailing";
}

TEST(HunchGame, AFreePickIsAnyKeyStillShown)
{
    // The first draw decides: 0.5 on tier 5 gives a free pick, the next draw the key.
    HunchGame game({{"oui", "yes"}}, courseAlphabet("French"),
                   RandomSource::scripted({0.0, 0.1, 0.1, 0.1, 0.5, 0.0}));
    ASSERT_TRUE(game.newGame());
    // Key 1 is A, which is not in "oui", so the pick is a miss that uses the key up.
    game.pick(1);  // A: a miss, used up
    EXPECT_EQ(game.chooseComputerKey(), 2) << "the first key still shown";
}

TEST(HunchGame, TheTurnClockPassesTheTurnAtZero)
{
    HunchGame game = oneLetterGame("oui");
    ASSERT_TRUE(game.newGame());
    // Ticks 1 to kTurnSeconds - 1 only count down; the last tick reports time up and leaves the
    // clock back at kTurnSeconds.
    for (int second = 1; second < kTurnSeconds; ++second)
        ASSERT_FALSE(game.clockTick()) << second;
    EXPECT_EQ(game.clock(), 1);
    EXPECT_TRUE(game.clockTick());
    EXPECT_EQ(game.clock(), kTurnSeconds);
    // The tick itself does not hand over the turn; switchTurn does.
    game.switchTurn();
    EXPECT_TRUE(game.computerToPlay());
}

TEST(HunchGame, PointsBeyondSixteenBitsAreKeptWhole)
{
    HunchGame game = oneLetterGame(std::string(70, 'a').c_str());
    ASSERT_TRUE(game.newGame());
    game.pick(keyOf(game, "A"));
    // Seventy A tiles at 500 make 35000, more than the 32767 a signed 16-bit value holds.
    EXPECT_EQ(game.points(Player::Learner), 35000);
}

TEST(HunchGame, EveryPhraseIsDealtOnceAndTheSolverKeepsTheTurn)
{
    HunchGame game({{"un", "one"}, {"deux", "two"}, {"trois", "three"}}, courseAlphabet("French"), always(0.5));
    ASSERT_TRUE(game.newGame());
    QStringList dealt{game.currentPhrase().text};
    // The computer plays throughout: every pick below is a hit, so it keeps the turn across
    // phrases.
    game.switchTurn();
    while (!game.gameOver()) {
        // Iterates a copy of the tiles because picks change the game's own. A repeated letter is
        // picked again and is not taken.
        for (const Tile& tile : std::vector<Tile>(game.tiles()))
            game.pick(keyOf(game, tile.letter));
        game.revealMatched();
        ASSERT_TRUE(game.solved());
        EXPECT_EQ(game.player(), Player::Computer);
        // afterPhrase moves the game on; on NextPhrase the new phrase is already current and is
        // recorded.
        if (game.afterPhrase() == AfterPhrase::NextPhrase)
            dealt << game.currentPhrase().text;
    }
    // The list is sorted because the deal order comes from the draws.
    dealt.sort();
    EXPECT_EQ(dealt, QStringList({"deux", "trois", "un"}));
}
