/*
 * Holds the pairs game's state for the window. The constructor checks its inputs and makes two
 * cards per phrase, and New_Game deals them. Each turn runs in a fixed order: press marks a card
 * Turning, turnTick is called until it reports done and the card is FaceUp, phraseToSay may then
 * give the phrase to speak, and Judge_Pair closes the turn. flipping_ stays true from press until
 * Judge_Pair, which is why every other press is refused in between.
 */
#include "activities/drills/03twinpick/rules/TwinpickGame.h"

#include "activities/drills/03twinpick/rules/TwinpickLayout.h"

#include <stdexcept>
#include <utility>

namespace twinpick {

TwinpickGame::TwinpickGame(int phraseCount, RandomSource random, elapsed::TimeOfDayClock clock)
    : phraseCount_(phraseCount), random_(std::move(random)), clock_(std::move(clock))
{
    if (phraseCount_ < 1)
        throw std::invalid_argument("the pairs game needs at least one phrase");
    if (!clock_.hasSource())
        throw std::invalid_argument("the pairs game needs a clock");
    // Cards are only sized here. Until New_Game deals, pairsLeft_ is 0, so press refuses every
    // card.
    cards_.resize(static_cast<std::size_t>(2 * phraseCount_));
}

void TwinpickGame::New_Game()
{
    pairsLeft_ = phraseCount_;
    clock_.reset();
    firstCard_ = currentCard_ = -1;
    flipping_ = false;
    turnTicks_ = 0;
    // below(kCardBacks) gives 0 to 9, so the back is 101 to 110; in the tests a draw of 0.99 gives
    // 110 and 0.0 gives 101.
    cardBack_ = kFirstCardBack + random_.below(kCardBacks);
    // Items 0..n-1 are the phrases, n..2n-1 their translations; each takes a
    // random card among those still free, one draw per item.
    const std::vector<int> places = platform::drawPlaces(random_, cardCount());
    // With two phrases, item % 2 makes items 0 and 1 phrases 0 and 1, and items 2 and 3 (item >=
    // 2) their translations.
    for (int item = 0; item < cardCount(); ++item)
        cardAt(places[static_cast<std::size_t>(item)]) = Card{item % phraseCount_, item >= phraseCount_};
}

bool TwinpickGame::press(int index)
{
    if (flipping_ || pairsLeft_ == 0 || index < 0 || index >= cardCount() || card(index).state != CardState::FaceDown)
        return false;
    // Only the first accepted press starts the clock; later presses leave it running.
    if (!clock_.running())
        clock_.start();
    flipping_ = true;
    if (firstCard_ < 0)
        firstCard_ = index;
    currentCard_ = index;
    cardAt(index).state = CardState::Turning;
    turnTicks_ = 0;
    return true;
}

TurnStep TwinpickGame::turnTick()
{
    TurnStep step;
    if (currentCard_ < 0 || card(currentCard_).state != CardState::Turning)
        return step;
    // slide grows by kBackSlideStep on each tick, from 500 to 3000 twips over six ticks; the first
    // tick names CardWhipe and the last StopWhipe.
    step.slide = (turnTicks_ + 1) * layout::kBackSlideStep;
    if (turnTicks_ == 0)
        step.sound = effect("CardWhipe");
    if (turnTicks_ == kTurnTicks - 1) {
        step.sound = effect("StopWhipe");
        step.done = true;
        // flipping_ stays set here, since the pause and Judge_Pair still have to come.
        cardAt(currentCard_).state = CardState::FaceUp;
        turnTicks_ = 0;
    } else {
        ++turnTicks_;
    }
    return step;
}

std::optional<int> TwinpickGame::phraseToSay() const
{
    if (!sayOn_ || currentCard_ < 0 || card(currentCard_).state != CardState::FaceUp)
        return std::nullopt;
    return card(currentCard_).phrase;
}

JudgeStep TwinpickGame::Judge_Pair()
{
    JudgeStep step;
    if (!flipping_ || currentCard_ < 0 || card(currentCard_).state != CardState::FaceUp)
        return step;
    flipping_ = false;
    // This early return still clears flipping_, so the partner card can be pressed.
    if (firstCard_ == currentCard_)
        return step;  // the first card of a pair: wait for the second
    Card& first = cardAt(firstCard_);
    Card& current = cardAt(currentCard_);
    firstCard_ = -1;
    // Cards match by phrase mark alone, so a phrase and its translation make a pair whichever is
    // turned first.
    if (first.phrase != current.phrase) {
        first.state = current.state = CardState::FaceDown;
        step.judgement = Judgement::Mismatch;
        step.sound = effect("CardWhipe");
        return step;
    }
    first.state = current.state = CardState::Gone;
    --pairsLeft_;
    step.sound = effect("Correct");
    step.judgement = Judgement::Pair;
    if (pairsLeft_ == 0) {
        // The clock stops at the time it shows: that is the score.
        clock_.stop();
        step.judgement = Judgement::Cleared;
    }
    return step;
}

const QString& TwinpickGame::clockTick()
{
    return clock_.tick();
}

QString TwinpickGame::effect(const char* name) const
{
    return effectsOn_ ? QString::fromLatin1(name) : QString();
}

}  // namespace twinpick
