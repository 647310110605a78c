/*
 * Tests the pairs rules without widgets. Table builds a dealt TwinpickGame on a scripted random
 * source and a fake time of day, held in a shared counter that tests move forward. turn presses a
 * card and runs every animation tick, checking each slide and done flag and collecting effect
 * names; cardOf finds a card by its mark and side. The tests cover the deal, the back choice,
 * turning, refused presses, judging, the two toggles and the clock.
 */
#include "activities/drills/03twinpick/rules/TwinpickGame.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace twinpick;

namespace {

// A game on a fake clock that reads *seconds since midnight.
struct Table {
    // The count starts at 10:00. The lambda holds a copy of the shared pointer, so whatever the
    // tests add through seconds is what the clock reads.
    std::shared_ptr<int> seconds = std::make_shared<int>(10 * 3600);
    TwinpickGame game;

    explicit Table(int phrases, std::vector<double> draws = {})
        : game(phrases, RandomSource::scripted(std::move(draws)),
               [s = seconds] { return elapsed::TimeOfDay::fromSeconds(*s); })
    {
        // Every Table is dealt before a test sees it.
        game.New_Game();
    }

    // Runs a whole turn of card index; returns the effect sounds it asked for.
    std::vector<QString> turn(int index)
    {
        std::vector<QString> sounds;
        // EXPECT rather than ASSERT, so a refused press still runs the ticks and reports the
        // failures that follow from it.
        EXPECT_TRUE(game.press(index)) << "card " << index;
        for (int tick = 1; tick <= kTurnTicks; ++tick) {
            const TurnStep step = game.turnTick();
            // With kBackSlideStep at 500, tick 3 expects a slide of 1500.
            EXPECT_EQ(step.slide, tick * 500);
            EXPECT_EQ(step.done, tick == kTurnTicks);
            if (!step.sound.isEmpty())
                sounds.push_back(step.sound);
        }
        return sounds;
    }

    int cardOf(int phrase, bool translation) const
    {
        for (int index = 0; index < game.cardCount(); ++index) {
            if (game.card(index).phrase == phrase && game.card(index).translation == translation)
                return index;
        }
        // Returns -1 when no card carries that mark and side.
        return -1;
    }
};

}  // namespace

TEST(TwinpickDealTest, EveryPhraseIsDealtOnceAsPhraseAndOnceAsTranslation)
{
    for (int phrases = 1; phrases <= 10; ++phrases) {
        // The same twelve draws serve every table size, from 1 to 10 phrases.
        Table table(phrases, {0.37, 0.9, 0.1, 0.55, 0.0, 0.99, 0.42, 0.7, 0.2, 0.61, 0.8, 0.33});
        ASSERT_EQ(table.game.cardCount(), 2 * phrases);
        std::map<int, std::pair<int, int>> sides;  // phrase -> (phrase cards, translation cards)
        for (int index = 0; index < table.game.cardCount(); ++index) {
            const Card& card = table.game.card(index);
            EXPECT_EQ(card.state, CardState::FaceDown);
            auto& [phraseCards, translationCards] = sides[card.phrase];
            ++(card.translation ? translationCards : phraseCards);
        }
        // There are exactly n marks, each within 0 to n-1, and each appears on one phrase card and
        // one translation card.
        EXPECT_EQ(sides.size(), static_cast<std::size_t>(phrases));
        for (const auto& [phrase, counts] : sides) {
            EXPECT_GE(phrase, 0);
            EXPECT_LT(phrase, phrases);
            EXPECT_EQ(counts, std::make_pair(1, 1)) << "phrase " << phrase << " of " << phrases;
        }
        EXPECT_EQ(table.game.pairsLeft(), phrases);
    }
}

TEST(TwinpickDealTest, PicksOneOfTenBacksAndPlacesPhrasesBeforeTranslations)
{
    // The first draw picks the back; then phrase 1, phrase 2, translation 1 and
    // translation 2 each take a free card.
    Table last(2, {0.99, 0.99, 0.0, 0.5, 0.0});
    // The back draw of 0.99 picks the tenth back: 101 + 9.
    EXPECT_EQ(last.game.cardBack(), 110);
    // The results fit each item taking the free card at draw × free count: 0.99 of cards 0 to 3
    // gives 3, 0.0 of 0 to 2 gives 0, 0.5 of 1 and 2 gives 2, and 0.0 of the one card left gives
    // 1.
    EXPECT_EQ(last.cardOf(0, false), 3);
    EXPECT_EQ(last.cardOf(1, false), 0);
    EXPECT_EQ(last.cardOf(0, true), 2);
    EXPECT_EQ(last.cardOf(1, true), 1);
    EXPECT_EQ(Table(2, {0.0}).game.cardBack(), 101);
}

TEST(TwinpickTurnTest, TurningSlidesTheBackAwayWithItsEffects)
{
    Table table(2);
    EXPECT_EQ(table.turn(0), (std::vector<QString>{"CardWhipe", "StopWhipe"}));
    EXPECT_EQ(table.game.card(0).state, CardState::FaceUp);
    EXPECT_TRUE(table.game.busy());  // the pause before judging

    Table quiet(2);
    quiet.game.setEffectsOn(false);
    // With effects off, the same turn names no sound at all.
    EXPECT_TRUE(quiet.turn(0).empty());
}

TEST(TwinpickTurnTest, RefusesPressesUntilThePairIsJudged)
{
    Table table(3);
    const int phrase1 = table.cardOf(0, false);
    const int phrase2 = table.cardOf(1, false);
    const int phrase3 = table.cardOf(2, false);

    ASSERT_TRUE(table.game.press(phrase1));
    EXPECT_FALSE(table.game.press(phrase2)) << "while the first card turns";
    // Ticks until the turn is done, which leaves the card FaceUp and the game still busy.
    while (!table.game.turnTick().done) {
    }
    EXPECT_FALSE(table.game.press(phrase2)) << "during the pause";
    // Judging the first card alone only clears the busy state; the card stays FaceUp, so pressing
    // it again is refused.
    EXPECT_EQ(table.game.Judge_Pair().judgement, Judgement::FirstCard);
    EXPECT_FALSE(table.game.press(phrase1)) << "the open card itself";

    table.turn(phrase2);
    EXPECT_FALSE(table.game.press(phrase3)) << "while the pair waits for judgement";
    // Phrases 1 and 2 carry different marks, so both turn face down and presses are taken again.
    EXPECT_EQ(table.game.Judge_Pair().judgement, Judgement::Mismatch);
    EXPECT_TRUE(table.game.press(phrase3));
}

TEST(TwinpickJudgeTest, MatchesByPhraseWhicheverSideIsTurnedFirst)
{
    Table table(2);
    table.turn(table.cardOf(1, true));
    // Saying is on by default, so the turned translation's phrase mark 1 is offered.
    EXPECT_EQ(table.game.phraseToSay(), 1);
    EXPECT_EQ(table.game.Judge_Pair().judgement, Judgement::FirstCard);
    table.turn(table.cardOf(1, false));
    const JudgeStep pair = table.game.Judge_Pair();
    EXPECT_EQ(pair.judgement, Judgement::Pair);
    EXPECT_EQ(pair.sound, "Correct");
    EXPECT_EQ(table.game.card(table.cardOf(1, true)).state, CardState::Gone);
    EXPECT_EQ(table.game.card(table.cardOf(1, false)).state, CardState::Gone);
    EXPECT_EQ(table.game.pairsLeft(), 1);
    EXPECT_FALSE(table.game.press(table.cardOf(1, false))) << "a card that left the table";
}

TEST(TwinpickJudgeTest, AWrongPairTurnsFaceDownAgain)
{
    Table table(2);
    table.turn(table.cardOf(0, false));
    table.game.Judge_Pair();
    table.turn(table.cardOf(1, true));
    const JudgeStep wrong = table.game.Judge_Pair();
    EXPECT_EQ(wrong.judgement, Judgement::Mismatch);
    EXPECT_EQ(wrong.sound, "CardWhipe");
    EXPECT_EQ(table.game.card(table.cardOf(0, false)).state, CardState::FaceDown);
    EXPECT_EQ(table.game.card(table.cardOf(1, true)).state, CardState::FaceDown);
    // A mismatch leaves the pair count unchanged at 2.
    EXPECT_EQ(table.game.pairsLeft(), 2);
}

TEST(TwinpickJudgeTest, TogglesSilenceEffectsAndPhraseApart)
{
    Table table(1);
    table.game.setEffectsOn(false);
    EXPECT_TRUE(table.turn(0).empty());
    // With effects off, the phrase can still be said.
    EXPECT_EQ(table.game.phraseToSay(), table.game.card(0).phrase);
    table.game.Judge_Pair();
    table.game.setSayOn(false);
    EXPECT_TRUE(table.turn(1).empty());
    EXPECT_EQ(table.game.phraseToSay(), std::nullopt);
    // With both toggles off, the clearing judgement names no sound.
    EXPECT_TRUE(table.game.Judge_Pair().sound.isEmpty());
}

TEST(TwinpickClockTest, RunsFromTheFirstCardToTheLastPair)
{
    Table table(1);
    EXPECT_FALSE(table.game.clockRunning());
    *table.seconds += 30;  // the learner looks at the table first: not counted
    // Before the first card the clock does not run, so the 30 seconds are not counted.
    EXPECT_EQ(table.game.clockTick(), "00:00:00");

    table.turn(0);
    EXPECT_TRUE(table.game.clockRunning());
    *table.seconds += 5;
    // After the first turn, five fake seconds show as 00:00:05.
    EXPECT_EQ(table.game.clockTick(), "00:00:05");
    table.game.Judge_Pair();

    *table.seconds += 2;  // between two ticks: the clock stops at the time it shows
    table.turn(1);
    EXPECT_EQ(table.game.Judge_Pair().judgement, Judgement::Cleared);
    EXPECT_TRUE(table.game.cleared());
    EXPECT_FALSE(table.game.clockRunning());
    // Seven seconds have passed since the first card, yet the stopped clock keeps the 00:00:05 of
    // its last tick.
    EXPECT_EQ(table.game.clockText(), "00:00:05");
    *table.seconds += 10;
    EXPECT_EQ(table.game.clockTick(), "00:00:05");
    // A cleared table refuses presses, even on a card index that is in range.
    EXPECT_FALSE(table.game.press(0));
}

TEST(TwinpickClockTest, ANewGameResetsTheClockAndTheTable)
{
    Table table(1);
    table.turn(0);
    *table.seconds += 4;
    table.game.clockTick();
    // New_Game in the middle of a run stops and zeroes the clock and turns both cards face down.
    table.game.New_Game();
    EXPECT_FALSE(table.game.clockRunning());
    EXPECT_EQ(table.game.clockText(), "00:00:00");
    EXPECT_FALSE(table.game.busy());
    EXPECT_EQ(table.game.card(0).state, CardState::FaceDown);
    EXPECT_EQ(table.game.card(1).state, CardState::FaceDown);
}
