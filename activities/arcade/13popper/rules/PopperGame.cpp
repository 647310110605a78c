/*
 * Runs the gunfight rules as plain state that the window drives through its timer calls and keys.
 * Start_Game lays out the first phrase. Each Timer1_Timer tick then moves cacti and words, turns
 * pending fire flags into bullets, tests each bullet against words, cacti and gunslingers, and
 * moves to the next phrase once every word is scored. tmrMouseCntl_Timer and
 * TimerComputerPlayer_Timer steer the two gunslingers through learnerMove_ and computerMove_.
 * Sounds and the word-removal request pile up until the window collects them with takeSounds and
 * takeRemoveWordsRequest.
 */
#include "activities/arcade/13popper/rules/PopperGame.h"

#include "activities/arcade/13popper/rules/Overlap.h"

#include <utility>

namespace popper {

using namespace layout;

QStringList phraseWords(const QString& phrase)
{
    return phrase.split(u' ', Qt::SkipEmptyParts);
}

PopperGame::PopperGame(QList<PopperPhrase> phrases, platform::RandomSource random)
    : phrases_(std::move(phrases)), random_(std::move(random))
{
}

void PopperGame::Start_Game()
{
    phraseIndex_ = 0;
    // With no phrases the game is Finished at once, so Lay_Out_Phrase, which indexes phrases_, is
    // never reached.
    if (phrases_.isEmpty()) {
        state_ = State::Finished;
        return;
    }
    state_ = State::Playing;
    Lay_Out_Phrase();
}

const QString& PopperGame::translation() const
{
    // The result is a reference, so the fallback must outlive the call. It serves any index
    // outside the list, such as index 0 with no phrases.
    static const QString none;
    if (phraseIndex_ < 0 || phraseIndex_ >= phrases_.size())
        return none;
    return phrases_[phraseIndex_].translation;
}

bool PopperGame::takeRemoveWordsRequest()
{
    // Reads and clears in one step, so several words scored between two calls still give a single
    // true.
    return std::exchange(removeWordsRequest_, false);
}

QList<Sound> PopperGame::takeSounds()
{
    return std::exchange(sounds_, {});
}

void PopperGame::Lay_Out_Phrase()
{
    // Callers make sure phraseIndex_ is a valid index before this runs.
    const QStringList texts = phraseWords(phrases_[phraseIndex_].phrase);
    words_.clear();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        FallingWord word;
        word.word = texts[i];
        word.caption = texts[i];
        // Words start in one column, stacked by index: word 2 starts at top 2 * kWordSpacing.
        word.box = {kWordLeft, int(i) * kWordSpacing, kWord.width, kWord.height};
        words_.append(word);
    }
    nextWord_ = 0;
    phraseLine_.clear();
    computerShot_ = false;
    computerActive_ = true;
    // The window watches this count to restart the computer's timer for each new phrase.
    ++layouts_;
}

void PopperGame::Timer1_Timer()
{
    if (state_ != State::Playing)
        return;
    // Pieces move before any shot, so this tick's bullets, new ones included, are tested against
    // the moved positions.
    moveCacti();
    moveWords();
    if (std::exchange(learnerFire_, false))
        fireLearner();
    if (std::exchange(computerFire_, false))
        fireComputer();

    for (int b = 0; b < kBulletSlots; ++b) {
        if (learnerBullets_[b].inFlight && !hitWords(learnerBullets_[b], Side::Learner))
            flyLearnerBullet(learnerBullets_[b]);
        if (computerBullets_[b].inFlight && !hitWords(computerBullets_[b], Side::Computer)) {
            flyComputerBullet(computerBullets_[b]);
            // Once the learner is shot the tick ends here: the remaining slots are not flown and
            // the phrase end is not checked.
            if (state_ == State::LearnerShot)
                return;
        }
    }
    endPhraseIfDone();
}

void PopperGame::moveCacti()
{
    for (int k = 0; k < int(cacti_.size()); ++k) {
        Piece& cactus = cacti_[k];
        // Each cactus rises at its own speed, from 20 per tick for cactus 0 to 35 for cactus 3;
        // once wholly above the top it restarts a random number of hundreds below the desert.
        cactus.top -= 20 + 5 * k;
        if (cactus.top < -cactus.height)
            cactus.top = kDesertHeight + (random_.below(50) + 1) * 100;
    }
}

void PopperGame::moveWords()
{
    for (qsizetype i = 0; i < words_.size(); ++i) {
        Piece& box = words_[i].box;
        // Speed depends on the caption and the index. A 5-letter word at index 2 falls 25 + 4 = 29
        // per tick. A shot word's caption becomes its points, so its speed changes.
        box.top += 5 * int(words_[i].caption.size()) + 2 * int(i);
        if (box.top > kDesertHeight)
            box.top = 0;
    }
}

void PopperGame::fireLearner()
{
    // The learner uses only slot 0.
    Bullet& bullet = learnerBullets_[0];
    if (bullet.inFlight)
        return;  // one learner bullet at a time: the request is lost
    bullet.box = {learner_.left + learner_.width / 2, learner_.top + kMuzzleDrop, kLearnerBullet.width,
                  kLearnerBullet.height};
    bullet.inFlight = true;
    sounds_.append(Sound::Magnum);
}

void PopperGame::fireComputer()
{
    // Takes the first free slot; with every slot in flight the request is dropped silently.
    for (Bullet& bullet : computerBullets_) {
        if (bullet.inFlight)
            continue;
        bullet.box = {computer_.left - computer_.width / 2, computer_.top + kMuzzleDrop, kComputerBullet.width,
                      kComputerBullet.height};
        bullet.inFlight = true;
        sounds_.append(Sound::Bang);
        return;
    }
}

bool PopperGame::hitWords(Bullet& bullet, Side shooter)
{
    for (qsizetype i = 0; i < words_.size(); ++i) {
        FallingWord& word = words_[i];
        // Only the first visible word the bullet overlaps counts.
        if (!word.visible || !overlaps(bullet.box, word.box))
            continue;
        bullet.box.left = kSpentBulletLeft;
        bullet.inFlight = false;
        // A shot word stays visible until TimerRemoveLabels_Timer, so hitting it again only tinks
        // and pushes it kPush along the bullet's path.
        if (i == nextWord_) {
            scoreWord(shooter);
        } else {
            sounds_.append(Sound::Tink);
            word.box.left += shooter == Side::Learner ? kPush : -kPush;
        }
        return true;
    }
    return false;
}

void PopperGame::flyLearnerBullet(Bullet& bullet)
{
    bullet.box.left += bulletSpeed();
    if (hitsCactus(bullet.box) || bullet.box.left > kDesertWidth) {
        bullet.inFlight = false;
    } else if (overlaps(bullet.box, warn_)) {
        if (computerActive_)
            computerMove_ = computer_.top > kDodgeLine ? kUp : kDown;
    } else if (overlaps(bullet.box, computer_)) {
        // computerShot_ is set on every hit, but the Oh sound plays only while the computer is
        // still active.
        bullet.inFlight = false;
        computerShot_ = true;
        if (computerActive_) {
            sounds_.append(Sound::Oh);
            computerActive_ = false;
        }
    }
}

void PopperGame::flyComputerBullet(Bullet& bullet)
{
    bullet.box.left -= bulletSpeed();
    // A bullet is spent only once it is wholly past the left edge.
    if (hitsCactus(bullet.box) || bullet.box.left < -bullet.box.width) {
        bullet.inFlight = false;
    } else if (overlaps(bullet.box, learner_)) {
        bullet.inFlight = false;
        // Timer1_Timer does nothing in any state other than Playing, so this hit freezes the main
        // loop.
        state_ = State::LearnerShot;
        computerActive_ = false;
        sounds_.append(Sound::Oh);
    }
}

bool PopperGame::hitsCactus(const Piece& box) const
{
    for (const Piece& cactus : cacti_) {
        if (overlaps(box, cactus))
            return true;
    }
    return false;
}

void PopperGame::scoreWord(Side shooter)
{
    FallingWord& word = words_[nextWord_];
    sounds_.append(Sound::Ting);
    // Every word comes after a blank, the first one too.
    phraseLine_ += u' ' + word.word;
    // Computed in 64 bits: a 7-letter word earns 7 * kPointsPerLetter, and its label then shows
    // that number.
    const std::int64_t points = std::int64_t(kPointsPerLetter) * word.word.size();
    word.caption = QString::number(points);
    scores_[int(shooter)] += points;
    word.shot = true;
    removeWordsRequest_ = true;
    ++nextWord_;
}

void PopperGame::endPhraseIfDone()
{
    // The phrase is done once nextWord_ passes lastWord(). A phrase with no words has lastWord()
    // -1, so it ends on the first tick.
    if (nextWord_ <= lastWord())
        return;
    ++phraseIndex_;
    if (phraseIndex_ < phraseCount()) {
        Lay_Out_Phrase();
    } else {
        // Keeps the index on the last phrase so that phraseNumber() and translation() stay in
        // range after the end.
        phraseIndex_ = phraseCount() - 1;
        state_ = State::Finished;
        computerActive_ = false;
    }
}

void PopperGame::TimerRemoveLabels_Timer()
{
    for (FallingWord& word : words_) {
        // Each shot word is hidden only once. hitWords already skips hidden words.
        if (word.shot && word.visible) {
            word.visible = false;
            word.box.left = kShotWordLeft;
        }
    }
}

void PopperGame::tmrMouseCntl_Timer()
{
    // The learner moves in every state. It stops at top 0, and at 100 above the point where its
    // bottom would reach kDesertHeight.
    if (learnerMove_ == kUp && learner_.top > 0)
        learner_.top -= kStep;
    else if (learnerMove_ == kDown && kDesertHeight - learner_.height - 100 > learner_.top)
        learner_.top += kStep;

    // A shot computer stands still until the next phrase.
    if (state_ != State::Playing || !computerActive_)
        return;
    // A blocked move, kNoMove, or a shooting value of 4 to 6 returns before warn_ is moved. Only
    // an actual step or kStop updates warn_.
    if (computerMove_ == kUp && computer_.top > 0)
        computer_.top -= kStep;
    else if (computerMove_ == kDown && kDesertHeight - computer_.height - 100 > computer_.top)
        computer_.top += kStep;
    else if (computerMove_ != kStop)
        return;
    // warn_ follows the computer's height, so the dodge zone tested in flyLearnerBullet moves with
    // it.
    warn_.top = computer_.top;
}

void PopperGame::TimerComputerPlayer_Timer()
{
    if (state_ != State::Playing || !computerActive_)
        return;
    const int r = random_.below(6) + 1;
    computerMove_ = r;
    // r is kept as the move, so tmrMouseCntl_Timer holds the computer still while it shoots.
    // Otherwise the move is replaced by chasing the learner's height.
    if (r > 3) {
        Request_Computer_Shot();  // stands and shoots
        return;
    }
    if (learner_.top < computer_.top)
        computerMove_ = kUp;
    else if (learner_.top > computer_.top)
        computerMove_ = kDown;
    else
        computerMove_ = kStop;
}

void PopperGame::Request_Computer_Shot()
{
    // Only a flag; the shot happens on the next Timer1_Timer tick, if a slot is free.
    if (state_ == State::Playing)
        computerFire_ = true;
}

void PopperGame::fireKey()
{
    if (state_ == State::Playing)
        learnerFire_ = true;
}

void PopperGame::arrowDown(Move move)
{
    // Any other move is ignored, so kStop comes only from arrowUp.
    if (state_ == State::Playing && (move == kUp || move == kDown))
        learnerMove_ = move;
}

void PopperGame::arrowUp()
{
    // Release stops the learner in any state.
    learnerMove_ = kStop;
}

}  // namespace popper
