/*
 * Checks how the invader formation is laid out, where each level starts, how it turns and quickens
 * at the edges, what happens as it nears the bases and the ground, and that sprites follow invader
 * positions.
 */
#include "BlasterFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace blaster::testing {
namespace {

TEST(BlasterFormation, LaidOutInRowsOfTenUnderTheLevelsTop)
{
    BlasterFixture fixture({"ABCDEFGHIJK"});
    const auto& invaders = fixture.game.invaders();
    // Eleven letters fill two rows of ten, so there are 20 invaders.
    ASSERT_EQ(invaders.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(invaders[std::size_t(i)].x, float(kColumnStep * (i % kInvadersPerRow + 1) + kColumnOffset)) << i;
        EXPECT_EQ(invaders[std::size_t(i)].y, float(kRowStep * (i / kInvadersPerRow + 1) + 82)) << i;
    }
    // Column 0 at 56 and column 9 at 380 pin the column step at 36 and the offset at 20: 36 + 20 =
    // 56 and 360 + 20 = 380.
    EXPECT_EQ(invaders[0].x, 56.0f);
    EXPECT_EQ(invaders[9].x, 380.0f);
    EXPECT_EQ(fixture.game.pulseIntervalMs(), kPulseStartMs);
    EXPECT_EQ(fixture.game.stepX(), kStartStep);
}

TEST(BlasterFormation, EachLevelStartsLowerDownToAFloor)
{
    // "~" draws no pixel, so each round is complete as soon as it is dealt.
    BlasterFixture fixture(std::vector<QString>(10, "~"));
    // Tops move down 16 per level from 82 and stop at 210, which is reached on level 9.
    const float expectedTops[] = {82, 98, 114, 130, 146, 162, 178, 194, 210, 210};
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(fixture.game.phase(), BlasterPhase::PhraseComplete) << round;
        EXPECT_EQ(fixture.game.invaders()[0].y, kRowStep + expectedTops[round]) << "level " << round + 1;
        // Each "~" round is complete at once, so ten nextPhrase calls run all ten levels and end
        // in a win.
        fixture.game.nextPhrase();
    }
    EXPECT_EQ(fixture.game.phase(), BlasterPhase::Over);
    EXPECT_TRUE(fixture.game.won());
}

TEST(BlasterFormation, TurnsAtAnEdgeDropsOnceAndQuickens)
{
    BlasterFixture fixture({"AB"});
    auto& invaders = fixture.game.invaders();
    for (Invader& invader : invaders)
        invader.x += kRightEdge - 380;  // the rightmost column stands at the right edge
    const float top = invaders[0].y;

    fixture.march(1);  // 776: beyond the right edge
    EXPECT_FLOAT_EQ(fixture.game.stepX(), kTurnFactor);
    EXPECT_EQ(fixture.game.pulseIntervalMs(), 930);
    EXPECT_EQ(invaders[0].y, top);
    fixture.march(1);  // the turn's tick: 14 down and back to the left
    EXPECT_EQ(invaders[0].y, top + kDropOnTurn);
    // Column 9 went one pixel past the edge on the first tick, then moves back by one reversed
    // step.
    EXPECT_FLOAT_EQ(invaders[9].x, kRightEdge + 1 + kTurnFactor);
    fixture.march(1);
    EXPECT_EQ(invaders[0].y, top + kDropOnTurn) << "one drop per turn";

    // Each turn is 2 % faster up to 15 pixels a tick; the pulse never goes below 50 ms.
    const int pulses[] = {864, 803, 746};
    // Placing every invader beyond the edge ahead forces a turn each tick, and resetting y keeps
    // the drops from landing the formation; 200 turns reach both limits.
    for (int turn = 0; turn < 200; ++turn) {
        for (Invader& invader : invaders) {
            invader.x = fixture.game.stepX() > 0 ? 790.0f : 0.0f;
            invader.y = top;
        }
        fixture.march(1);
        // The first three pulses after 930 each fall about 7 %: 930 to 864, 864 to 803, 803 to
        // 746.
        if (turn < 3) {
            EXPECT_EQ(fixture.game.pulseIntervalMs(), pulses[turn]) << turn;
        }
    }
    EXPECT_EQ(fixture.game.pulseIntervalMs(), kPulseFastestMs);
    EXPECT_EQ(std::abs(fixture.game.stepX()), kFastestStep);
    EXPECT_EQ(fixture.game.phase(), BlasterPhase::Playing);
}

TEST(BlasterFormation, AnInvaderBeyondTheEdgeBehindDoesNotTurnIt)
{
    BlasterFixture fixture({"AB"});
    auto& invaders = fixture.game.invaders();
    invaders[0].x = kLeftEdge - 5;  // dodged out beyond the left edge while the formation goes right
    const float top = invaders[0].y;
    // Moving right, an invader beyond the left edge lies behind the formation, so 20 ticks bring
    // no turn.
    fixture.march(20);
    EXPECT_EQ(fixture.game.stepX(), kStartStep);
    EXPECT_EQ(invaders[5].y, top) << "the formation never came down";

    // Moving left, the same straggler is ahead, and one tick turns the step positive.
    fixture.game.setStepX(-1.0f);
    invaders[0].x = kLeftEdge - 0.5f;
    fixture.march(1);
    EXPECT_GT(fixture.game.stepX(), 0.0f) << "an edge ahead still turns it";
}

TEST(BlasterFormation, LowRowsRemoveTheBasesThenLand)
{
    BlasterFixture fixture({"AB"});
    auto& invaders = fixture.game.invaders();
    const Raster& raster = fixture.game.raster();
    ASSERT_TRUE(raster.sprite(0).visible);

    // One live invader below kBasesGoneY hides every base sprite, but play goes on.
    invaders[3].y = kBasesGoneY + 1;
    fixture.march(1);
    EXPECT_EQ(fixture.game.lowState(), BlasterGame::kBasesGone);
    for (int base = 0; base < kBases; ++base)
        EXPECT_FALSE(raster.sprite(base).visible);
    EXPECT_EQ(fixture.game.phase(), BlasterPhase::Playing);

    invaders[3].destroyed = true;  // a shot invader below the line does not count
    invaders[4].y = kLandedY + 1;
    invaders[3].y = 500;
    // Live invader 4 below kLandedY lands, while destroyed invader 3 at 500 is ignored.
    fixture.march(1);
    EXPECT_EQ(fixture.game.phase(), BlasterPhase::Over);
    EXPECT_FALSE(fixture.game.won());
    EXPECT_EQ(fixture.game.lives(), kStartLives) << "landing ends the game with lives left";
}

TEST(BlasterFormation, SpritesStandWhereTheHitTestLooks)
{
    BlasterFixture fixture({"ABCDEFGHIJKLM"});
    // A fractional step gives fractional positions, so each sprite must stand at the rounded
    // invader position.
    fixture.game.setStepX(7.4f);
    for (int tick = 0; tick < 5; ++tick) {
        fixture.march(1);
        for (std::size_t i = 0; i < fixture.game.invaders().size(); ++i) {
            const Invader& invader = fixture.game.invaders()[i];
            const Sprite& sprite = fixture.game.raster().sprite(fixture.game.invaderSprite(int(i)));
            ASSERT_EQ(sprite.x, std::lround(invader.x)) << i;
            ASSERT_EQ(sprite.y, std::lround(invader.y)) << i;
        }
    }
    // A shot just right of an invader's box meets no sprite either.
    const Invader& first = fixture.game.invaders()[0];
    EXPECT_EQ(fixture.game.raster().pixel(int(first.x) + 10, int(first.y) + 5), kGreen);
    // One pixel past kInvaderHitWidth from the invader's left edge, the raster shows black
    // background, not the letter.
    EXPECT_EQ(fixture.game.raster().pixel(int(first.x) + kInvaderHitWidth + 1, int(first.y) + 5), kBlack);
}

}  // namespace
}  // namespace blaster::testing
