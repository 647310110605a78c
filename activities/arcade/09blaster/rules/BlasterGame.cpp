/*
 * Runs the invaders game's rules on a raster it owns. After startGame, the window steps marchTick,
 * pulse, meteorTick and shipTick from its timers and feeds keys; each step queues BlasterEvents,
 * which takeEvents hands over. A round deals one unplayed phrase and scatters its letters and star
 * fillers over the invader slots; nextLetter_ is the shared cursor that shotHits, hitInvader,
 * skipBlankLetters and completePhraseIfShot test and advance. Invaders, the UFO and the ship reach
 * the raster only as sprites through syncSprites and syncShip. The shot, bombs and craters are
 * painted straight into raster pixels, and hit tests read those pixel colours back. The phase
 * gates everything: Playing lets things move, PhraseComplete waits for nextPhrase, and Over
 * freezes the game.
 */
#include "activities/arcade/09blaster/rules/BlasterGame.h"

#include "activities/arcade/09blaster/rules/BlasterLayout.h"
#include "activities/arcade/09blaster/rules/Prizes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace blaster {

using namespace layout;

namespace {

// A drawing position: the nearest pixel, halves to even.
int px(float value) { return static_cast<int>(std::nearbyint(value)); }

// Captions compared with invader.caption: "*" marks a filler invader with no letter, and "."
// replaces a letter once it is shot or skipped, so it can never match again.
const QString kStar = QStringLiteral("*");
const QString kShot = QStringLiteral(".");

}  // namespace

BlasterGame::BlasterGame(std::vector<QString> upperPhrases, BlasterPictures pictures, platform::RandomSource random)
    : phrases_(std::move(upperPhrases)), played_(phrases_.size(), false), pictures_(std::move(pictures)),
      random_(std::move(random))
{
    // An empty background mask leaves the raster's own background untouched.
    if (pictures_.background.width > 0)
        raster_.setBackground(pictures_.background);
    for (int& base : baseSprites_)
        base = raster_.addSprite(true);
    ufoSprite_ = raster_.addSprite(false);
    shipSprite_ = raster_.addSprite(false);
    // Invader sprites are appended after the bases, UFO and ship; newRound drops everything from
    // this index and re-adds one per invader, so the fixed sprites keep their indices.
    firstInvaderSprite_ = raster_.spriteCount();
    raster_.sprite(ufoSprite_).mask = &pictures_.ufo;
    raster_.sprite(shipSprite_).mask = &pictures_.ship;
    for (int i = 0; i < kBases; ++i) {
        Sprite& base = raster_.sprite(baseSprites_[i]);
        base.x = kBaseLefts[i];
        base.y = kBaseTop;
    }
}

// Sound events carry no position.
void BlasterGame::sound(BlasterSound which) { events_.push_back({BlasterEvent::Kind::Sound, which, 0, 0}); }

// The queue is handed over and left empty, so each event is taken once.
std::vector<BlasterEvent> BlasterGame::takeEvents() { return std::exchange(events_, {}); }

// ---- rounds ----

void BlasterGame::startGame()
{
    bombs_ = {};
    shotFlying_ = false;
    shipLeft_ = kShipLeftmost;
    shipDirection_ = 0;
    raster_.sprite(shipSprite_).visible = true;
    lives_ = kStartLives;
    level_ = 1;
    score_ = 0;
    won_ = false;
    marchMs_ = kMarchStartMs;
    phrasesLeft_ = static_cast<int>(phrases_.size());
    std::fill(played_.begin(), played_.end(), false);
    raster_.clearDrawings();
    syncShip();
    // The phase is not set here: newRound sets Playing, or, with an empty phrase list, ends the
    // game as won at once.
    newRound();
    sound(BlasterSound::Start);
}

void BlasterGame::nextPhrase()
{
    // Calls in any other phase are ignored, so a late call cannot deal a second round.
    if (phase_ != BlasterPhase::PhraseComplete)
        return;
    if (phrasesLeft_ > 0)
        newRound();
    else
        endGame(true);
}

void BlasterGame::endGame(bool won)
{
    if (phase_ == BlasterPhase::Over)
        return;
    // endShot erases the shot's pixels, so the frozen raster shows no shot.
    phase_ = BlasterPhase::Over;
    won_ = won;
    endShot();
}

void BlasterGame::newRound()
{
    if (phrasesLeft_ <= 0) {
        endGame(true);
        return;
    }
    // A phrase is drawn among those not yet played.
    current_ = platform::drawUndealt(random_, played_);
    --phrasesLeft_;

    letters_ = PhraseLetters(phrases_[std::size_t(current_)]);
    nextLetter_ = 0;
    const int count = letters_.invaderCount();
    invaders_.assign(std::size_t(count), Invader{});
    // places sends dealt item i to an invader slot. With 20 invaders and 13 letters, items 0 to 12
    // carry letter indices 0 to 12, and items 13 to 19 become stars.
    const std::vector<int> places = platform::drawPlaces(random_, count);
    for (int i = 0; i < count; ++i) {
        Invader& invader = invaders_[std::size_t(places[std::size_t(i)])];
        invader.letterIndex = i < letters_.count() ? i : -1;
        invader.caption = i < letters_.count() ? letters_.letter(i) : kStar;
    }
    // Keeps one sprite per invader, whatever the previous round's count was.
    raster_.dropSpritesFrom(firstInvaderSprite_);
    for (int i = 0; i < count; ++i)
        raster_.addSprite(false);

    dx_ = kStartStep;
    edge_ = false;
    phase_ = BlasterPhase::Playing;
    buildFormation();
    skipBlankLetters();
}

void BlasterGame::buildFormation()
{
    raster_.clearDrawings();
    bonus_.visible = false;
    bonusCountdown_ = 0;
    raster_.sprite(shipSprite_).visible = true;
    // Level 1 puts the top at 16 + 66 = 82; from level 9 (210) the formation starts no lower.
    const int top = std::min(kTopPerLevel * level_ + kTopOffset, kLowestTop);
    pulseMs_ = kPulseStartMs;
    bombs_ = {};
    dy_ = 0.0f;
    lowState_ = kHigh;
    // Slot k sits at row k / 10 + 1 and column k % 10 + 1, so x = 36 * column + 20. At level 1,
    // slot 0 starts at (56, 118).
    const int rows = static_cast<int>(invaders_.size()) / kInvadersPerRow;
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= kInvadersPerRow; ++column) {
            Invader& invader = invaders_[std::size_t(kInvadersPerRow * (row - 1) + column - 1)];
            invader.x = float(kColumnStep * column + kColumnOffset);
            invader.y = float(kRowStep * row + top);
            invader.destroyed = false;
        }
    // Level 1 to 10 picks bases[level - 1]; later levels keep the tenth picture.
    const Mask& base = pictures_.bases[std::size_t(std::clamp(level_, 1, kBasePictures) - 1)];
    for (int sprite : baseSprites_) {
        raster_.sprite(sprite).mask = &base;
        raster_.sprite(sprite).visible = true;
    }
    syncShip();
    syncSprites();
}

// A letter whose glyph shows no pixel can never be hit: it counts as shot at once.
void BlasterGame::skipBlankLetters()
{
    // Both glyph sizes must be blank, since pulse shows each in turn. The playing() test stops the
    // loop once completePhraseIfShot has ended the phrase.
    while (playing() && nextLetter_ < letters_.count()
           && pictures_.letter(letters_.letter(nextLetter_), true).blank()
           && pictures_.letter(letters_.letter(nextLetter_), false).blank()) {
        for (std::size_t i = 0; i < invaders_.size(); ++i)
            if (invaders_[i].letterIndex == nextLetter_) {
                invaders_[i].destroyed = true;
                invaders_[i].caption = kShot;
            }
        ++nextLetter_;
        completePhraseIfShot();
    }
    syncSprites();
}

// Once no letter is left to shoot, the phrase is complete: the window pauses,
// plays its recording and asks for the next one.
void BlasterGame::completePhraseIfShot()
{
    if (nextLetter_ < letters_.count())
        return;
    // The level rises with each phrase, which lowers the next formation's top.
    ++level_;
    score_ += kPhrasePoints;
    phase_ = BlasterPhase::PhraseComplete;
}

// ---- sprites ----

const Mask& BlasterGame::letterMask(const Invader& invader) const
{
    return pictures_.letter(invader.caption, largeLetters_);
}

void BlasterGame::syncSprites()
{
    // Invader i always drives sprite firstInvaderSprite_ + i.
    for (std::size_t i = 0; i < invaders_.size(); ++i) {
        Sprite& sprite = raster_.sprite(firstInvaderSprite_ + static_cast<int>(i));
        const Invader& invader = invaders_[i];
        sprite.mask = &letterMask(invader);
        sprite.x = px(invader.x);
        sprite.y = px(invader.y);
        sprite.visible = !invader.destroyed;
    }
    Sprite& ufo = raster_.sprite(ufoSprite_);
    ufo.x = ufo_.x;
    ufo.y = ufo_.y;
    ufo.visible = ufo_.active;
}

void BlasterGame::syncShip()
{
    Sprite& ship = raster_.sprite(shipSprite_);
    ship.x = shipLeft_;
    ship.y = kShipTop;
}

void BlasterGame::pulse()
{
    if (!playing())
        return;
    // The window times this by pulseMs_, which quickenPulse shortens.
    largeLetters_ = !largeLetters_;
    syncSprites();
}

void BlasterGame::meteorTick()
{
    if (playing())
        meteor_.step(raster_, random_);
}

// ---- ship and keys ----

void BlasterGame::shipTick()
{
    // The ship still moves during PhraseComplete; only Over stops it.
    if (phase_ == BlasterPhase::Over)
        return;
    // Four one-pixel steps, each clamped, keep the ship between x 1 and 770.
    for (int step = 0; step < kShipStepsPerTick; ++step)
        shipLeft_ = std::clamp(shipLeft_ + shipDirection_, kShipLeftmost, kShipRightmost);
    syncShip();
}

bool BlasterGame::pressKey(BlasterKey key, bool modifierHeld)
{
    // Any key shows the ship again after shipHit hid it.
    raster_.sprite(shipSprite_).visible = true;
    // Slower, Faster and Other are not "known", so they return true and the window shows key help,
    // even though Slower and Faster still change marchMs_ by 1 within 2 to 500.
    const bool known = modifierHeld || key == BlasterKey::Left || key == BlasterKey::Right
                       || key == BlasterKey::Space || key == BlasterKey::Modifier;
    if (key == BlasterKey::Slower && marchMs_ < kMarchSlowestMs)
        ++marchMs_;
    if (key == BlasterKey::Faster && marchMs_ > kMarchFastestMs)
        --marchMs_;
    if (key == BlasterKey::Left && shipLeft_ > 0)
        shipDirection_ = -1;
    if (key == BlasterKey::Right && shipLeft_ < kShipRightmost)
        shipDirection_ = 1;
    // Only one shot flies at a time; a fire key while it flies does nothing.
    if ((modifierHeld || key == BlasterKey::Modifier || key == BlasterKey::Space) && !shotFlying_ && playing())
        fire();
    return !known;
}

void BlasterGame::releaseKey(BlasterKey key)
{
    if (key == BlasterKey::Left || key == BlasterKey::Right)
        shipDirection_ = 0;
}

void BlasterGame::fire()
{
    shotX_ = shipLeft_ + kCannonX;
    shotY_ = kShipTop + kCannonY;
    shotFlying_ = true;
    sound(BlasterSound::Fire);
}

// ---- the march ----

void BlasterGame::marchTick()
{
    // Each loop rechecks playing() and shotFlying_, since a hit can end the shot or the phrase. In
    // all, the shot climbs up to 4 x 4 = 16 pixels per march tick.
    for (int step = 0; step < kShotStepsPerHalfTick && playing() && shotFlying_; ++step)
        moveShot();
    if (!playing())
        return;
    // Set to 20 by showBonus, the label hides when the countdown reaches 1, after 19 ticks.
    if (bonusCountdown_ > 0 && --bonusCountdown_ == 1)
        bonus_.visible = false;
    for (int step = 0; step < kShotStepsPerHalfTick && playing() && shotFlying_; ++step)
        moveShot();
    if (!playing())
        return;
    marchInvaders();
    if (lowState_ >= kBasesGone)
        for (int sprite : baseSprites_)
            raster_.sprite(sprite).visible = false;
    // A landing loses the game before the UFO or bombs move again.
    if (lowState_ == kLanded) {
        endGame(false);
        return;
    }
    moveUfo();
    moveBombs();
}

void BlasterGame::marchInvaders()
{
    // The drop uses dy_ from the previous tick's edge check, so the formation turns on one tick
    // and drops on the next.
    for (Invader& invader : invaders_)
        if (!invader.destroyed) {
            invader.x += dx_;
            if (edge_)
                invader.y += dy_;
        }
    edge_ = false;
    dy_ = 0.0f;
    for (const Invader& invader : invaders_) {
        if (invader.destroyed)
            continue;
        // Only an edge ahead turns the formation: an invader that dodged beyond
        // the edge behind it must not turn it back and forth.
        if ((dx_ > 0 && invader.x > kRightEdge) || (dx_ < 0 && invader.x < kLeftEdge))
            edge_ = true;
        // lowState_ only rises; buildFormation resets it for a new round.
        if (invader.y > kBasesGoneY)
            lowState_ = std::max(lowState_, kBasesGone);
        if (invader.y > kLandedY)
            lowState_ = kLanded;
    }
    // Each turn reverses and speeds the step by 2%: 1 becomes -1.02, then 1.0404. The clamp caps
    // its size at 15.
    if (edge_) {
        quickenPulse();
        dx_ *= kTurnFactor;
        dy_ = kDropOnTurn;
    }
    dx_ = std::clamp(dx_, -kFastestStep, kFastestStep);
    syncSprites();
}

// The interval shrinks 1000, 930, 864 (truncated), down to no less than 50.
void BlasterGame::quickenPulse() { pulseMs_ = std::max(static_cast<int>(pulseMs_ * kPulseFactor), kPulseFastestMs); }

void BlasterGame::moveUfo()
{
    if (!ufo_.active) {
        // Reset while idle, so each new UFO warns exactly once.
        ufo_.warned = false;
        if (random_.below(kUfoChance) == 1) {
            ufo_.active = true;
            ufo_.x = kUfoStartX;
            ufo_.y = kUfoStartY;
        }
        return;
    }
    if (!ufo_.warned) {
        sound(BlasterSound::UfoWarn);
        ufo_.warned = true;
    }
    ufo_.x += kUfoStep;
    ufo_.y += ufo_.verticalStep;
    // The counter passes 6 on every seventh tick, so the UFO reverses its vertical drift every 7
    // ticks. It leaves past x 850, about 317 ticks after starting at -100.
    if (++ufo_.counter > kUfoZigzag) {
        ufo_.counter = 0;
        ufo_.verticalStep = -ufo_.verticalStep;
    }
    if (ufo_.x > kUfoGoneX)
        ufo_.active = false;
    syncSprites();
}

// ---- the shot ----

void BlasterGame::drawShot(Rgb colour)
{
    // The shot extends upward from its head, from (x, y) to (x + 1, y - 7).
    raster_.fillRect(shotX_, shotY_, shotX_ + kShotWidth, shotY_ - kShotLength, colour);
}

void BlasterGame::endShot()
{
    if (shotFlying_)
        drawShot(kNone);
    shotFlying_ = false;
}

void BlasterGame::moveShot()
{
    // Erase, climb 4 pixels, redraw. The probe then lies 8 pixels above the head, beyond the
    // shot's own 7 green pixels.
    drawShot(kNone);
    shotY_ -= kShotStep;
    drawShot(kGreen);
    if (shotY_ < kShotEndY) {
        endShot();
        return;
    }
    const int probeY = shotY_ - kShotProbeAhead;
    // A bomb is looked for beside the head too; what else is hit, only straight above it.
    if (raster_.pixel(shotX_, probeY) == kRed || raster_.pixel(shotX_ - 1, probeY) == kRed
        || raster_.pixel(shotX_ + 1, probeY) == kRed)
        shotHitsBomb();
    // shotHitsBomb may already have ended the shot.
    if (shotFlying_ && raster_.pixel(shotX_, probeY) == kGreen && shotHits())
        endShot();
}

void BlasterGame::shotHitsBomb()
{
    const int probeY = shotY_ - kShotProbeAhead;
    for (Bomb& bomb : bombs_) {
        // The shot meets a bomb when its x lies within bomb.x - 2 to bomb.x + 4 and the probe row
        // within bomb.y - 5 to bomb.y + 5.
        if (!bomb.falling || shotX_ < bomb.x - kBombHitLeft || shotX_ > bomb.x + kBombHitRight
            || probeY < bomb.y - kBombHitHalfHeight || probeY > bomb.y + kBombHitHalfHeight)
            continue;
        drawBomb(bomb, kNone);
        bomb.falling = false;
        // The label is drawn no lower than y 275.
        showBonus(QString::number(kBombPoints), kRed, shotX_, std::min(shotY_, kBonusLowestY));
        score_ += kBombPoints;
        sound(BlasterSound::Tic);
        endShot();
        return;
    }
}

// What a shot meets at a green pixel above its head; true when the shot ends.
bool BlasterGame::shotHits()
{
    // Above y 119, any green pixel counts as the UFO while it is active, wherever the shot's x
    // lies.
    if (shotY_ < kUfoShotBelowY && ufo_.active) {
        sound(BlasterSound::Bonus);
        const int points = ufoPoints(std::abs(ufo_.x + kUfoCentreX - shotX_));
        ufo_.active = false;
        syncSprites();
        score_ += points;
        showBonus(QLatin1Char(' ') + QString::number(points), kYellow, ufo_.x, ufo_.y);
        return true;
    }
    // While the bases stand, green below y 315 (at the test point 9 pixels up) is a base: the shot
    // ends and blasts 35 black 2 x 2 squares around its head.
    if (shotY_ - kShotHitAhead > kBaseShotY && lowState_ == kHigh) {
        for (int crater = 0; crater < kShotCraters; ++crater) {
            const int a = static_cast<int>(std::floor(random_.next() * kShotCraterSpreadX - kShotCraterLeft));
            const int b = static_cast<int>(std::floor(random_.next() * kShotCraterSpreadY - kShotCraterAbove));
            raster_.fillRect(shotX_ + a, shotY_ + b, shotX_ + a + kShotCraterSize, shotY_ + b + kShotCraterSize,
                             kBlack);
        }
        return true;
    }
    bool ended = false;
    const float x = float(shotX_);
    const float y = float(shotY_ - kShotHitAhead);
    for (std::size_t i = 0; i < invaders_.size() && playing(); ++i) {
        Invader& invader = invaders_[i];
        // An invader at (X, Y) is hit by a test point within X to X + 27 and Y to Y + 34.
        if (invader.destroyed || x < invader.x || x > invader.x + kInvaderHitWidth || y < invader.y
            || y > invader.y + kInvaderHitHeight)
            continue;
        // The caption is compared, not letterIndex, so any invader showing the expected letter
        // counts, including a duplicate dealt elsewhere.
        const bool expected = nextLetter_ < letters_.count() && invader.caption == letters_.letter(nextLetter_);
        if (!expected && invader.caption != kStar) {
            // A wrong letter steps 15 pixels aside, alternately left and right, and stays alive.
            invader.x += invader.dodgedLeft ? kDodgeStep : -kDodgeStep;
            invader.dodgedLeft = !invader.dodgedLeft;
            syncSprites();
            sound(BlasterSound::Gobble);
            return true;
        }
        // The loop goes on, so one shot can destroy several overlapping invaders, until the phrase
        // completes.
        hitInvader(static_cast<int>(i));
        ended = true;
    }
    return ended;
}

void BlasterGame::hitInvader(int index)
{
    Invader& invader = invaders_[std::size_t(index)];
    invader.destroyed = true;
    if (invader.caption != kStar) {
        ++nextLetter_;
        invader.caption = kShot;
        score_ += kLetterPoints;
        sound(BlasterSound::Explode);
        // The explosion is painted into the raster's pixels and stays there.
        raster_.paint(pictures_.explosion, px(invader.x), px(invader.y));
        events_.push_back({BlasterEvent::Kind::Explosion, BlasterSound::Explode, px(invader.x), px(invader.y)});
    } else {
        // The prize depends on the current lives as well as the drawn kind.
        const StarPrize prize = starPrize(random_.below(kStarKinds) + 1, lives_);
        if (prize.life) {
            ++lives_;
            showBonus(QStringLiteral("+1"), kYellow, px(invader.x), px(invader.y));
            sound(BlasterSound::Life);
        } else {
            score_ += prize.points;
            showBonus(QLatin1Char(' ') + QString::number(prize.points), kYellow, px(invader.x), px(invader.y));
            sound(BlasterSound::CorrectBeep);
        }
    }
    // Every destroyed invader, letter or star, quickens the pulse.
    quickenPulse();
    endShot();
    // skipBlankLetters runs after the completion check, and its loop does nothing once the phase
    // has left Playing.
    completePhraseIfShot();
    skipBlankLetters();
}

void BlasterGame::showBonus(const QString& text, Rgb colour, int x, int y)
{
    // A new label replaces one still showing and restarts the countdown.
    bonus_ = BonusLabel{true, text, colour, x, y};
    bonusCountdown_ = kBonusTicks;
}

// ---- bombs ----

void BlasterGame::dropBomb(Bomb& bomb)
{
    std::vector<const Invader*> live;
    for (const Invader& invader : invaders_)
        if (!invader.destroyed)
            live.push_back(&invader);
    // With no live invader, the slot stays idle this tick.
    if (live.empty())
        return;
    const Invader& from = *platform::drawFrom(random_, live);
    bomb = Bomb{true, from.x + kBombDropX, from.y + kBombDropY, kBombStartSpeed};
}

void BlasterGame::moveBombs()
{
    // A free slot is refilled on the same tick, so up to 4 bombs fall at once. playing() is
    // rechecked because shipHit can end the game.
    for (Bomb& bomb : bombs_) {
        if (!playing())
            return;
        if (!bomb.falling)
            dropBomb(bomb);
        if (!bomb.falling)
            continue;
        drawBomb(bomb, kNone);
        bomb.y += bomb.speed;
        // The speed grows 5% per tick: 1, 1.05, 1.1025, and so on.
        bomb.speed *= kBombGrowth;
        if (bomb.y > kBombGoneY) {
            bomb.falling = false;
            continue;
        }
        const Rgb below = raster_.pixel(px(bomb.x), px(bomb.y) + kBombProbeBelow);
        // Below y 320, any non-black pixel 3 pixels under the bomb stops it. It strikes the ship
        // if x lies within shipLeft_ to shipLeft_ + 28 and y is past 470; otherwise it blasts 150
        // one-pixel black squares.
        if (bomb.y > kBombStrikeY && below != kBlack) {
            bomb.falling = false;
            if (float(shipLeft_) <= bomb.x && bomb.x <= float(shipLeft_ + kShipHitWidth) && bomb.y > kShipTop) {
                shipHit();
            } else {
                for (int crater = 0; crater < kBombCraters; ++crater) {
                    const int a = random_.below(kBombCraterSpreadX) - kBombCraterSpreadX / 2;
                    const int b = random_.below(kBombCraterSpreadY) - kBombCraterSpreadY / 2;
                    const int x = px(bomb.x) + a;
                    const int y = px(bomb.y) + b;
                    raster_.fillRect(x, y, x + kBombCraterSize, y + kBombCraterSize, kBlack);
                }
            }
            continue;
        }
        // Red is what moveShot's probe looks for.
        drawBomb(bomb, kRed);
    }
}

void BlasterGame::drawBomb(const Bomb& bomb, Rgb colour)
{
    raster_.fillRect(px(bomb.x), px(bomb.y), px(bomb.x) + kBombSize, px(bomb.y) + kBombSize, colour);
}

void BlasterGame::shipHit()
{
    // The event lets the window play the explosion at the ship's place.
    events_.push_back({BlasterEvent::Kind::ShipHit, BlasterSound::Explode, shipLeft_, kShipTop});
    raster_.fillRect(shipLeft_ - kShipClearMargin, kShipTop - kShipClearMargin, shipLeft_ + kShipClearReach,
                     kShipTop + kShipClearReach, kNone);
    --lives_;
    // The ship stays hidden until the next key press and restarts at the left edge.
    raster_.sprite(shipSprite_).visible = false;
    shipLeft_ = kShipLeftmost;
    syncShip();
    if (lives_ < 1)
        endGame(false);
}

}  // namespace blaster
