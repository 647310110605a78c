#pragma once

// The invaders game's numbers, in pixels of its 800 x 574 window
// (x to the right, y downwards, positions are left and top edges), and its
// pace in milliseconds. Each number is named here once; the rules, the window
// and the tests use the names.
namespace blaster::layout {

// ---- the formation ----
constexpr int kInvaderWidth = 35;
constexpr int kInvaderHeight = 36;
constexpr int kInvadersPerRow = 10;
constexpr int kColumnStep = 36;   // X = 36 * column + 20
constexpr int kColumnOffset = 20;
constexpr int kRowStep = 36;      // Y = 36 * row + top
constexpr int kTopPerLevel = 16;  // top = 16 * level + 66, at most 210
constexpr int kTopOffset = 66;
constexpr int kLowestTop = 210;

constexpr int kLeftEdge = 10;     // the formation turns beyond these
constexpr int kRightEdge = 775;
constexpr int kBasesGoneY = 350;  // a live invader below this removes the bases
constexpr int kLandedY = 441;     // and below this one has landed
constexpr float kStartStep = 1.0f;  // pixels a tick, to the right, at a round's start
constexpr float kTurnFactor = -1.02f;
constexpr float kFastestStep = 15.0f;
constexpr float kDropOnTurn = 14.0f;
constexpr float kDodgeStep = 15.0f;  // a wrong letter steps aside this far, left first

// ---- the bases ----
constexpr int kBases = 5;
constexpr int kBaseLefts[kBases] = {51, 204, 357, 510, 663};
constexpr int kBaseTop = 391;
constexpr int kBaseWidth = 73;
constexpr int kBaseHeight = 57;
constexpr int kBasePictures = 10;  // "base1" to "base10"

// ---- the ship ----
constexpr int kShipTop = 470;
constexpr int kShipSize = 41;
constexpr int kShipLeftmost = 1;
constexpr int kShipRightmost = 770;
constexpr int kShipStepsPerTick = 4;
constexpr int kShipHitWidth = 28;   // a bomb strikes the ship from its left to left + 28
constexpr int kShipClearMargin = 15;  // a hit clears from (left - 15, top - 15)
constexpr int kShipClearReach = 60;   // to (left + 60, top + 60)
constexpr int kBurstCentreX = 14;     // the burst round a hit ship, from its left and top
constexpr int kBurstCentreY = 20;
constexpr int kBlastRightX = 24;  // of its two explosions, one at (left + 24, top)
constexpr int kBlastLowY = 20;    // and one at (left, top + 20)

// ---- the UFO ----
constexpr int kUfoWidth = 73;
constexpr int kUfoHeight = 33;
constexpr int kUfoCentreX = 32;  // its points count from here
constexpr int kUfoStartX = -100;
constexpr int kUfoStartY = 70;
constexpr int kUfoStep = 3;
constexpr int kUfoZigzag = 6;
constexpr int kUfoGoneX = 850;
constexpr int kUfoChance = 1000;  // one march tick in this many
constexpr int kUfoShotBelowY = 119;

// ---- the shot ----
constexpr int kCannonX = 14;      // the shot leaves the ship at (left + 14, top + 5)
constexpr int kCannonY = 5;
constexpr int kShotStep = 4;
constexpr int kShotStepsPerHalfTick = 2;  // twice before the bonus countdown, twice after
constexpr int kShotWidth = 1;  // drawn from (x, y) to (x + 1, y - 7)
constexpr int kShotLength = 7;
constexpr int kShotEndY = 90;
constexpr int kShotProbeAhead = 8;  // the pixels read for colour lie this far above the head
constexpr int kShotHitAhead = 9;    // and the point the hit boxes test this far
constexpr int kBaseShotY = 315;
constexpr int kInvaderHitWidth = 27;  // an invader is hit from X to X + 27
constexpr int kInvaderHitHeight = 34; // and from Y to Y + 34
constexpr int kShotCraters = 35;      // a shot into a base: 35 squares of 2 x 2 black
constexpr int kShotCraterSize = 2;
constexpr int kShotCraterSpreadX = 12;  // their offsets: -6 to 5 across
constexpr int kShotCraterLeft = 6;
constexpr int kShotCraterSpreadY = 20;  // and -12 to 7 down
constexpr int kShotCraterAbove = 12;

// ---- the bombs ----
constexpr int kBombSlots = 4;
constexpr int kBombSize = 2;      // drawn from (x, y) to (x + 2, y + 2)
constexpr int kBombDropX = 5;     // a bomb leaves its invader at (X + 5, Y + 9)
constexpr int kBombDropY = 9;
constexpr float kBombStartSpeed = 1.0f;
constexpr float kBombGrowth = 1.05f;
constexpr int kBombGoneY = 500;
constexpr int kBombStrikeY = 320;
constexpr int kBombProbeBelow = 3;  // the pixel a bomb reads lies this far below it
constexpr int kBombHitLeft = 2;     // a shot meets a bomb from x - 2 to x + 4
constexpr int kBombHitRight = 4;
constexpr int kBombHitHalfHeight = 5;  // and from y - 5 to y + 5
constexpr int kBombCraters = 150;      // a bomb into a base: 150 black squares of 1 x 1
constexpr int kBombCraterSize = 1;
constexpr int kBombCraterSpreadX = 14;  // their offsets: -7 to 6 across
constexpr int kBombCraterSpreadY = 18;  // and -9 to 8 down

// ---- the meteor ----
constexpr int kMeteorChance = 20;  // one meteor tick in this many starts one
constexpr int kMeteorShortest = 50;  // steps: 50 to 149
constexpr int kMeteorLengths = 100;
constexpr int kMeteorLeftmost = 50;  // start x: 50 to 549
constexpr int kMeteorLefts = 500;
constexpr int kMeteorHighest = 30;   // start y: 30 to 179
constexpr int kMeteorTops = 150;
constexpr int kMeteorSlowestX = 10;  // step across: 10 to 29, either way
constexpr int kMeteorStepsX = 20;
constexpr int kMeteorSlowestY = 5;   // step down: 5 to 24
constexpr int kMeteorStepsY = 20;
constexpr int kMeteorLowestY = 200;  // it ends below this

// ---- lives, points and pace ----
constexpr int kStartLives = 3;
constexpr int kMostLives = 10;
constexpr int kPulseStartMs = 1000;
constexpr int kPulseFastestMs = 50;
constexpr double kPulseFactor = 0.93;
constexpr int kMarchStartMs = 25;
constexpr int kMarchSlowestMs = 500;
constexpr int kMarchFastestMs = 2;
constexpr int kBonusTicks = 20;
constexpr int kBonusLowestY = 275;

constexpr int kLetterPoints = 100;
constexpr int kBombPoints = 25;
constexpr int kPhrasePoints = 500;
constexpr int kUfoPointsPerFactor = 100;  // times 1 to 10 by the distance from its centre
constexpr int kStarKinds = 5;             // a star's prize is one of five kinds:
constexpr int kStarPointsPerKind = 25;    // kinds 2 to 5 give 25 points each
constexpr int kFullLivesStarPoints = 35;  // kind 1 a life, or these points at the most lives

constexpr int kExplosionFrames = 7;

// ---- the window ----
struct Box {
    int left;
    int top;
    int width;
    int height;
};

constexpr int kCurtainTickMs = 2;
constexpr int kMeteorTickMs = 20;
constexpr int kShipTickMs = 2;
constexpr int kDisplayTickMs = 1000;  // the score label and the life icons
constexpr int kPhrasePauseSeconds = 1;  // before a shot phrase's recording
constexpr int kEndPauseSeconds = 2;     // between the fallen curtain and the scores

constexpr int kStripHeight = 30;  // the translation strip across the top
constexpr Box kScoreBox{8, 2, 150, 26};
constexpr Box kPhraseBox{0, 32, 0, 30};  // width: the window's
constexpr int kBonusWidth = 80;
constexpr int kBonusHeight = 22;
constexpr Box kWrongKeyBox{150, 536, 500, 30};
constexpr Box kGameOverBox{0, 190, 0, 70};  // width: the window's
constexpr Box kRatingBox{0, 270, 0, 50};    // width: the window's
constexpr int kShipTrackMargin = 8;  // repainted above and below the ship as it moves

constexpr int kLifeIconLeft = 773;
constexpr int kLifeIconTop = 5;  // under the translation strip
constexpr int kLifeIconStep = 15;
constexpr int kLifeIconSize = 14;

constexpr int kCurtainStep = 5;
constexpr int kCurtainEnd = 550;
constexpr int kCurtainBar = 24;
constexpr int kCurtainGlow = 4;  // the bar's lighter top edge
constexpr int kSparkles = 32500;   // each two strokes from a point of 800 x 600
constexpr int kSparkleFieldWidth = 800;
constexpr int kSparkleFieldHeight = 600;
constexpr int kSparkleReachX = 4;  // a stroke reaches 0 to 3 across
constexpr int kSparkleReachY = 3;  // and 0 to 2 down
constexpr int kBurstCircles = 1000;
constexpr int kBurstRadii = 30;  // radius 0 to 29

}  // namespace blaster::layout
