/*
 * Runs one listen-and-choose round as plain state that the window drives. Start_Round opens a
 * shuffle, and shuffleTick randomises the labels until its fifteenth tick deals them. pick judges
 * a label against the translation at position_, and continueAfterPick starts the next shuffle.
 * acceptsPicks_ gates both picks and hover: every judged pick closes it, and only a deal made
 * before the finish opens it again.
 */
#include "activities/drills/02studybook/rules/StudybookGame.h"

#include <stdexcept>
#include <utility>

namespace studybook {

StudybookGame::StudybookGame(std::vector<QString> translations, RandomSource random, elapsed::TimeOfDayClock clock)
    : translations_(std::move(translations)), random_(std::move(random)), clock_(std::move(clock))
{
    if (translations_.empty())
        throw std::invalid_argument("listen-and-choose needs at least one phrase");
    if (!clock_.hasSource())
        throw std::invalid_argument("listen-and-choose needs a clock");
    // One label per translation; pick and hoverLabel bound their index by phraseCount(), so they
    // rely on this size.
    labels_.resize(translations_.size());
}

void StudybookGame::startClock()
{
    clock_.start();
}

const QString& StudybookGame::clockTick()
{
    return clock_.tick();
}

// Picks are open from the first shuffle tick, unlike the later shuffles that continueAfterPick
// starts with picks still closed.
void StudybookGame::Start_Round()
{
    position_ = 0;
    finished_ = false;
    shuffleTicks_ = 0;
    shuffling_ = true;
    acceptsPicks_ = true;
}

ShuffleStep StudybookGame::shuffleTick()
{
    ShuffleStep step;
    if (!shuffling_)
        return step;
    for (ChoiceLabel& label : labels_) {
        label.text = translations_[random_.below(phraseCount())];
        // below(15) gives 0 to 14, so shuffle colours run 1 to 15 and never the resting black 0.
        label.color = random_.below(kShuffleColors) + 1;
    }
    // shuffleTicks_ is read before its increment, so the sound is flagged on the second tick; the
    // increment that reaches 15 ends the shuffle on the fifteenth.
    step.playShuffleSound = shuffleTicks_ == 1;
    if (++shuffleTicks_ >= kShuffleTicks) {
        // stopShuffle runs before the deal, so the dealt labels are black and no hover survives
        // the shuffle.
        stopShuffle();
        Deal_Choices();
        step.dealt = true;
    }
    return step;
}

void StudybookGame::Deal_Choices()
{
    // Each label takes one of the translations not dealt yet, chosen at random,
    // so every translation shows exactly once with one draw per label.
    const std::vector<int> places = platform::drawPlaces(random_, phraseCount());
    for (std::size_t label = 0; label < labels_.size(); ++label)
        labels_[label].text = translations_[static_cast<std::size_t>(places[label])];
    // A deal after the finish leaves picks closed.
    acceptsPicks_ = !finished_;
}

PickOutcome StudybookGame::pick(int index)
{
    PickOutcome outcome;
    if (!acceptsPicks_ || index < 0 || index >= phraseCount())
        return outcome;
    // A pick made while the first shuffle still runs ends that shuffle here, so
    // no deal (and no phrase sound) can follow while the pick is answered.
    stopShuffle();
    acceptsPicks_ = false;
    outcome.rightTranslation = translation(position_);
    // Judged by text, not by which label was dealt which translation, so equal translations each
    // count as right.
    if (labels_[index].text == outcome.rightTranslation) {
        ++position_;
        outcome.result = PickResult::Right;
    } else {
        position_ = 0;
        outcome.result = PickResult::Wrong;
    }
    // Only a right pick can get here, since a wrong one sets position_ to 0, which is below a
    // count of at least one.
    if (position_ >= phraseCount()) {
        // Ticking before stopping freezes the text at the moment of the last right pick.
        clock_.tick();
        clock_.stop();
        finished_ = true;
        outcome.result = PickResult::Finished;
    }
    return outcome;
}

void StudybookGame::continueAfterPick()
{
    // Ignored after the finish, and while a shuffle already runs so that its tick count is not
    // reset.
    if (finished_ || shuffling_)
        return;
    shuffleTicks_ = 0;
    shuffling_ = true;
}

std::optional<int> StudybookGame::phraseToPlay() const
{
    // position_ reaches phraseCount() only at the finish, which is when none is returned.
    if (position_ < 0 || position_ >= phraseCount())
        return std::nullopt;
    return position_;
}

HoverChange StudybookGame::hoverLabel(int index)
{
    HoverChange change;
    // Moving again over the label already hovered reports no change.
    if (!acceptsPicks_ || index < 0 || index >= phraseCount() || index == hoverIndex_)
        return change;
    if (hoverIndex_ >= 0) {
        labels_[hoverIndex_].color = kRestColor;
        change.rested = hoverIndex_;
    }
    labels_[index].color = kHoverColor;
    change.hovered = hoverIndex_ = index;
    return change;
}

HoverChange StudybookGame::leaveLabels()
{
    HoverChange change;
    if (!acceptsPicks_ || hoverIndex_ < 0)
        return change;
    labels_[hoverIndex_].color = kRestColor;
    change.rested = hoverIndex_;
    hoverIndex_ = -1;
    return change;
}

void StudybookGame::stopShuffle()
{
    if (!shuffling_)
        return;
    shuffling_ = false;
    // Resetting the count lets the next shuffle flag its sound on its second tick again.
    shuffleTicks_ = 0;
    restAllLabels();
}

void StudybookGame::restAllLabels()
{
    for (ChoiceLabel& label : labels_)
        label.color = kRestColor;
    // The hovered label lost its colour with the others; the next move over it colours it again.
    hoverIndex_ = -1;
}

}  // namespace studybook
