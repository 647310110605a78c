/*
 * Checks whole rounds: when a phrase is complete and what it scores, the order in which phrases
 * are dealt, that a finished game stays finished, what each key does, and the limits on ship
 * movement and march speed.
 */
#include "BlasterFixture.h"

#include <gtest/gtest.h>

namespace blaster::testing {
namespace {

// ASSERT_TRUE only leaves this helper, so the calling test keeps running after a miss.
void shootLetters(BlasterFixture& fixture, int count)
{
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(fixture.shootAt(i)) << "letter " << i;
}

TEST(BlasterRound, CompletesOnItsLastLetterWhateverItsBlanks)
{
    struct Case {
        QString phrase;
        int letters;
        QString shown;
    } cases[] = {
        {"  A  B ", 2, "  A  B "},
        {"A~", 1, "A~"},  // "~" shows no pixel: it can never be hit and counts as shot
        {"LE  PAIN", 6, "LE  PAIN"},
    };
    for (const Case& c : cases) {
        // The single 0.0 draw picks the first phrase, so the case's phrase is played first, with
        // "OTHER" still to come.
        BlasterFixture fixture({c.phrase, "OTHER"}, {0.0});
        shootLetters(fixture, c.letters);
        EXPECT_EQ(fixture.game.phase(), BlasterPhase::PhraseComplete) << c.phrase.toStdString();
        EXPECT_EQ(fixture.game.shownPhrase(), c.shown);
        // Blanks earn nothing: "LE  PAIN" scores 6 letters plus the phrase bonus.
        EXPECT_EQ(fixture.game.score(), kLetterPoints * c.letters + kPhrasePoints);
        EXPECT_EQ(fixture.game.level(), 2);
        EXPECT_FALSE(fixture.game.shotInFlight()) << "the shot ends with the phrase";
    }
}

TEST(BlasterRound, APhraseWithoutLettersEndsAtTheFirstHit)
{
    BlasterFixture fixture({"   "});
    // Three blanks still deal one row of ten invaders, and any hit ends the round.
    ASSERT_EQ(fixture.game.invaders().size(), 10u);
    ASSERT_TRUE(fixture.shootAt(3));
    EXPECT_EQ(fixture.game.phase(), BlasterPhase::PhraseComplete);
}

TEST(BlasterRound, EveryPhraseIsPlayedOnceWhateverItsText)
{
    // Draws: the third phrase first, then the first of the two left.
    BlasterFixture fixture({"DONE", "DONE", "B"}, {0.9});
    // With three phrases, draw 0.9 chooses index 2; the exhausted script then gives 0, which takes
    // the first of the two left, index 0, and finally index 1.
    EXPECT_EQ(fixture.game.currentPhrase(), 2);
    shootLetters(fixture, 1);
    fixture.game.nextPhrase();
    EXPECT_EQ(fixture.game.currentPhrase(), 0);
    EXPECT_EQ(fixture.game.letters().phrase(), "DONE");
    shootLetters(fixture, 4);
    fixture.game.nextPhrase();
    EXPECT_EQ(fixture.game.currentPhrase(), 1);
    EXPECT_EQ(fixture.game.phrasesLeft(), 0);
    shootLetters(fixture, 4);
    fixture.game.nextPhrase();
    EXPECT_EQ(fixture.game.phase(), BlasterPhase::Over);
    EXPECT_TRUE(fixture.game.won());
    // Nine letters, 1 from "B" and 4 from each "DONE", plus three phrase bonuses.
    EXPECT_EQ(fixture.game.score(), 9 * kLetterPoints + 3 * kPhrasePoints);
}

TEST(BlasterRound, TheGameEndsOnce)
{
    BlasterFixture fixture({"A"});
    shootLetters(fixture, 1);
    ASSERT_EQ(fixture.game.phase(), BlasterPhase::PhraseComplete);

    // Nothing moves while the phrase is being played: not even a landing counts.
    for (Invader& invader : fixture.game.invaders())
        invader.y = 460;
    // While the phrase is complete marching moves nothing, so invaders at y 460 do not land.
    fixture.march(5);
    fixture.game.marchTick();
    EXPECT_EQ(fixture.game.phase(), BlasterPhase::PhraseComplete);

    fixture.game.nextPhrase();
    ASSERT_EQ(fixture.game.phase(), BlasterPhase::Over);
    ASSERT_TRUE(fixture.game.won());
    const auto score = fixture.game.score();
    // After the win, endGame(false) and further ticks leave both the result and the score
    // unchanged.
    fixture.game.endGame(false);
    fixture.game.marchTick();
    fixture.game.pulse();
    fixture.game.shipTick();
    EXPECT_TRUE(fixture.game.won());
    EXPECT_EQ(fixture.game.score(), score);
}

TEST(BlasterRound, KeysFireAndShowTheirHelp)
{
    struct Case {
        BlasterKey key;
        bool modifier;  // Shift, Ctrl or Alt held
        bool help;
        bool fires;
    } cases[] = {
        {BlasterKey::Left, false, false, false},   {BlasterKey::Space, false, false, true},
        {BlasterKey::Modifier, true, false, true}, {BlasterKey::Other, true, false, true},
        {BlasterKey::Other, false, true, false},   {BlasterKey::Slower, false, true, false},
    };
    for (const Case& c : cases) {
        BlasterFixture fixture({"A"});
        // pressKey returns whether the key help shows; Space, and any key pressed with a modifier
        // held, fires.
        EXPECT_EQ(fixture.game.pressKey(c.key, c.modifier), c.help) << int(c.key);
        EXPECT_EQ(fixture.game.shotInFlight(), c.fires) << int(c.key);
    }
}

TEST(BlasterRound, TheShipMovesFourPixelsATickWithinItsTrack)
{
    BlasterFixture fixture({"A"});
    BlasterGame& game = fixture.game;
    game.pressKey(BlasterKey::Right, false);
    game.shipTick();
    EXPECT_EQ(game.shipLeft(), kShipLeftmost + kShipStepsPerTick);
    // Two pixels short of the rightmost place, a full step would overshoot, so the ship stops at
    // kShipRightmost.
    game.placeShip(kShipRightmost - 2);
    game.shipTick();
    EXPECT_EQ(game.shipLeft(), kShipRightmost);
    game.releaseKey(BlasterKey::Right);
    game.pressKey(BlasterKey::Left, false);
    // In the same way, a left step from 3 is clamped to kShipLeftmost.
    game.placeShip(3);
    game.shipTick();
    EXPECT_EQ(game.shipLeft(), kShipLeftmost);
}

TEST(BlasterRound, PlusAndMinusSetTheMarchBetween2And500)
{
    BlasterFixture fixture({"A"});
    BlasterGame& game = fixture.game;
    EXPECT_EQ(game.marchIntervalMs(), kMarchStartMs);
    // 600 presses in each direction reach the limit from the starting interval.
    for (int press = 0; press < 600; ++press)
        game.pressKey(BlasterKey::Slower, false);
    EXPECT_EQ(game.marchIntervalMs(), kMarchSlowestMs);
    for (int press = 0; press < 600; ++press)
        game.pressKey(BlasterKey::Faster, false);
    EXPECT_EQ(game.marchIntervalMs(), kMarchFastestMs);
    EXPECT_EQ(game.pulseIntervalMs(), kPulseStartMs) << "the pulse keeps its pace";
}

}  // namespace
}  // namespace blaster::testing
