/*
 * Carries out SnakeGame's rules. The snake is a vector of grid points, tail first and head last;
 * each tick shifts every cell one place toward the head. Phrases are eaten in order: current_ and
 * the 1-based position_ mark the next character, and passOverUnshown copies blanks and undrawable
 * characters into phraseLine_ without their being eaten. placeNextLetter puts the target and the
 * decoy off the snake, moves to the next phrase that still has something to eat, and sets won_
 * when none is left. After a crash the window calls loseLife and then restartAfterCrash.
 */
#include "activities/arcade/12slither/rules/SnakeGame.h"

#include <algorithm>

namespace slither {

namespace {

Direction opposite(Direction direction)
{
    switch (direction) {
    case Direction::Left: return Direction::Right;
    case Direction::Up: return Direction::Down;
    case Direction::Right: return Direction::Left;
    case Direction::Down: return Direction::Up;
    }
    return direction;
}

// A decoy equal to the target is drawn again; after this many equal draws the
// next letter is taken, so a source that keeps repeating itself cannot hang.
constexpr int kDecoyRedraws = 64;

}  // namespace

std::optional<Speed> speedOfLevel(int level)
{
    // Each level gives a step interval in ms and the points per character. Level 3, for example,
    // is {60, 15}: 60 ms per step and 15 points, the same as the default pointsPerCharacter_.
    static constexpr Speed kSpeeds[kLevels] = {{120, 5}, {85, 10}, {60, 15}, {40, 20}, {20, 25}};
    if (level < 1 || level > kLevels)
        return std::nullopt;
    return kSpeeds[level - 1];
}

SnakeGame::SnakeGame(std::vector<SnakePhrase> phrases, int boardWidth, int boardHeight,
                     const platform::RandomSource& random, CharacterShown shown)
    : phrases_(std::move(phrases)),
      boardWidth_(boardWidth),
      boardHeight_(boardHeight),
      random_(random),
      shown_(std::move(shown))
{
    // The snake is built in the constructor so cells() is never empty and head() can read back()
    // even before newGame.
    resetSnake();
}

bool SnakeGame::setSpeed(int level)
{
    const std::optional<Speed> speed = speedOfLevel(level);
    if (!speed)
        return false;
    pointsPerCharacter_ = speed->pointsPerCharacter;
    return true;
}

void SnakeGame::newGame()
{
    score_ = 0;
    lives_ = kLives;
    position_ = 1;
    // current_ is -1, so placeNextLetter starts at phrase 0.
    current_ = -1;
    direction_ = Direction::Down;
    won_ = false;
    crashed_ = false;
    resetSnake();
    hasTarget_ = false;
    translation_ = phrases_.empty() ? QString() : phrases_.front().translation;
    started_ = true;
    placeNextLetter();
}

void SnakeGame::resetSnake()
{
    cells_.clear();
    // With kStep 10 and kStartLength 10, the snake lies at x = 10 from y = 10 (tail) to y = 100
    // (head), heading down.
    for (int i = 1; i <= kStartLength; ++i)
        cells_.push_back({kStep, kStep * i});
    lastMoved_ = Direction::Down;
    colour_ = SnakeColour::Fresh;
}

Point SnakeGame::randomPoint() const
{
    // A grid-aligned point; a 640-pixel-wide board gives columns 0 to 63 times 10.
    return {kStep * random_.below(boardWidth_ / kStep), kStep * random_.below(boardHeight_ / kStep)};
}

bool SnakeGame::onSnake(Point point) const
{
    // A point with x or y of 0 or less never counts as on the snake.
    if (point.x <= 0 || point.y <= 0)
        return false;
    return std::find(cells_.begin(), cells_.end(), point) != cells_.end();
}

bool SnakeGame::isTarget(QChar c) const
{
    return !c.isSpace() && (!shown_ || shown_(c));
}

const QString& SnakeGame::currentText() const
{
    // std::vector::at throws unless current_ is from 0 to phraseCount() - 1.
    return phrases_.at(static_cast<std::size_t>(current_)).text;
}

bool SnakeGame::phraseFinished() const
{
    // position_ counts from 1, so for "AB" the positions are 1 and 2, and the phrase is finished
    // at 3.
    return position_ > currentText().size();
}

void SnakeGame::passOverUnshown()
{
    const QString& text = currentText();
    while (position_ <= text.size() && !isTarget(text.at(position_ - 1))) {
        phraseLine_ += text.at(position_ - 1);
        ++position_;
    }
}

void SnakeGame::startPhrase(int index)
{
    current_ = index;
    position_ = 1;
    phraseLine_.clear();
    // Past the last phrase the translation is cleared and passOverUnshown is skipped, because
    // currentText would throw there.
    if (current_ >= phraseCount()) {
        translation_.clear();
        return;
    }
    translation_ = phrases_.at(static_cast<std::size_t>(current_)).translation;
    passOverUnshown();
}

bool SnakeGame::targetsFrom(int index) const
{
    for (int i = index; i < phraseCount(); ++i) {
        for (QChar c : phrases_.at(i).text) {
            if (isTarget(c))
                return true;
        }
    }
    return false;
}

void SnakeGame::placeNextLetter()
{
    // The target point is drawn again for as long as the snake covers it.
    do {
        targetPoint_ = randomPoint();
    } while (letterOnSnake());
    // Phrases with nothing left to eat (finished, empty or all blanks) are passed over.
    while (current_ < 0 || (current_ < phraseCount() && phraseFinished()))
        startPhrase(current_ + 1);
    if (current_ >= phraseCount()) {
        hasTarget_ = false;
        won_ = true;
        return;
    }
    target_ = currentText().at(position_ - 1);
    hasTarget_ = true;
    placeDecoyLetter();
}

void SnakeGame::placeDecoyLetter()
{
    do {
        decoyPoint_ = randomPoint();
    } while (decoyOnSnake());
    decoy_ = QChar(static_cast<char16_t>(kFirstDecoy + random_.below(kDecoyLetters)));
    // While the decoy equals the target it is drawn again. From the 64th redraw on, the next
    // letter is taken in a cycle instead. For example, a decoy 'Z' against target 'Z' gives ('Z' -
    // 'B' + 1) % 25 = 0, which is 'B'.
    for (int draws = 1; decoy_ == target_; ++draws) {
        const int letter = draws < kDecoyRedraws ? random_.below(kDecoyLetters)
                                                 : (decoy_.unicode() - kFirstDecoy + 1) % kDecoyLetters;
        decoy_ = QChar(static_cast<char16_t>(kFirstDecoy + letter));
    }
}

TickOutcome SnakeGame::tick()
{
    TickOutcome outcome;
    if (!running())
        return outcome;
    Point next = cells_.back();
    switch (direction_) {
    case Direction::Left: next.x -= kStep; break;
    case Direction::Up: next.y -= kStep; break;
    case Direction::Right: next.x += kStep; break;
    case Direction::Down: next.y += kStep; break;
    }
    // The cells shift one place toward the front, so the old tail drops out, and the new head goes
    // at the back.
    std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
    cells_.back() = next;
    lastMoved_ = direction_;
    colour_ = SnakeColour::Moving;

    // Eating is checked before crashing, so a head on the target eats it even on a move that then
    // crashes.
    if (headOnLetter()) {
        outcome.ate = true;
        colour_ = SnakeColour::Fed;
        hasTarget_ = false;
        phraseLine_ += target_;
        score_ += pointsPerCharacter_;
        ++position_;
        passOverUnshown();
        if (phraseFinished()) {
            outcome.phraseDone = true;
            score_ += kPhraseBonus;
            // With nothing left to eat in the later phrases, the tick returns before it places a
            // letter, grows the snake or checks for a crash.
            if (!targetsFrom(current_ + 1)) {
                // The last phrase: the game is over before anything else can happen.
                outcome.won = true;
                won_ = true;
                return outcome;
            }
        }
        // Growth duplicates the tail cell, and each duplicate holds the tail in place for one more
        // tick.
        placeNextLetter();
        for (int i = 0; i < kGrowthPerCharacter; ++i)
            growSnake();
    }
    // A wall crash takes precedence over a decoy hit on the same tick.
    if (checkCrash())
        outcome.crash = Crash::Wall;
    else if (headOnDecoy())
        outcome.crash = Crash::Decoy;
    crashed_ = outcome.crash != Crash::None;
    return outcome;
}

bool SnakeGame::steer(Direction direction)
{
    // The reversal check is against the last direction moved, not the last one steered. So moving
    // down, a quick Left then Up before the tick still refuses Up.
    if (!running() || direction == opposite(lastMoved_))
        return false;
    direction_ = direction;
    return true;
}

void SnakeGame::loseLife()
{
    colour_ = SnakeColour::Crashed;
    // Lives never go below 0.
    if (lives_ > 0)
        --lives_;
}

void SnakeGame::restartAfterCrash()
{
    // With no lives left crashed_ stays true, so running() stays false.
    if (lives_ == 0)
        return;
    direction_ = Direction::Down;
    crashed_ = false;
    resetSnake();
    placeNextLetter();
}

void SnakeGame::growSnake()
{
    cells_.insert(cells_.begin(), cells_.front());
}

bool SnakeGame::checkCrash() const
{
    const Point head = cells_.back();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Point& cell = cells_[i];
        // A cell on the board's edge, at exactly 0 or boardWidth_ or boardHeight_, is still
        // inside.
        if (cell.x < 0 || cell.x > boardWidth_ || cell.y < 0 || cell.y > boardHeight_)
            return true;
        // The head is compared with every cell except itself, the last one.
        if (i + 1 < cells_.size() && cell == head)
            return true;
    }
    return false;
}

}  // namespace slither
