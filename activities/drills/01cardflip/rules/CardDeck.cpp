/*
 * Turns a list of flash cards into a sliding deck: next and previous change the current card at
 * once and start a slide, and slideTick moves the card's left edge one step per call. The card
 * wraps once past a window edge and re-enters from the other side. At that wrap the text and the
 * counter are read from whatever card is current, so several quick presses show only the last card
 * reached. A wrapped card stops at kStopLine; turn changes the text in place without any slide.
 */
#include "activities/drills/01cardflip/rules/CardDeck.h"

#include <stdexcept>

namespace cardflip {

CardDeck::CardDeck(std::vector<FlashCard> cards) : cards_(std::move(cards))
{
    // An empty list is refused here, so count() is at least 1 and the modulo-style stepping below
    // never lands on an empty deck.
    if (cards_.empty())
        throw std::invalid_argument("flash cards need at least one phrase");
    // Before any card, the counter reads "0/" and the count, e.g. "0/3".
    counter_ = QStringLiteral("0/%1").arg(count());
}

void CardDeck::next()
{
    // With no card yet, next goes to the first; with 3 cards, index 2 goes back to 0.
    index_ = !index_ || *index_ + 1 >= count() ? 0 : *index_ + 1;
    startSlide(Slide::Forward);
}

void CardDeck::previous()
{
    // With no card yet, previous goes to the last card, e.g. index 2 of 3.
    index_ = !index_ || *index_ == 0 ? count() - 1 : *index_ - 1;
    startSlide(Slide::Backward);
}

void CardDeck::startSlide(Slide slide)
{
    // A slide always starts unwrapped, even when it interrupts one that had
    // wrapped: otherwise the card would stop at once showing the old card.
    wrapped_ = false;
    slide_ = slide;
}

SlideStep CardDeck::slideTick()
{
    SlideStep step;
    if (slide_ == Slide::None)
        return step;
    const bool forward = slide_ == Slide::Forward;
    // A forward slide from rest 2775 moves 500 per tick and passes 10000 on tick 15 (10275); the
    // wrap happens on tick 16.
    if (forward ? left_ > kForwardWrapBeyond : left_ < kBackwardWrapBelow) {
        // Only a card that came in from the left shows its second translation.
        text_ = wrapText(forward);
        // The wrap tick jumps without the 500 step; from -9000, 24 more ticks reach 3000, the
        // first Left at or past 2700, so the forward slide rests at 3000.
        left_ = forward ? kForwardReentry : kBackwardReentry;
        // index_ is set here, since a slide only starts through next or previous.
        counter_ = QStringLiteral("%1/%2").arg(*index_ + 1).arg(count());
        wrapped_ = true;
        step.wrapped = true;
    } else {
        left_ += forward ? kSlideStep : -kSlideStep;
    }
    // The stop is tested only after a wrap; a backward slide re-entering at 9000 stops 13 ticks
    // later at 2500.
    if (wrapped_ && (forward ? left_ >= kStopLine : left_ <= kStopLine)) {
        slide_ = Slide::None;
        wrapped_ = false;
        step.stopped = true;
    }
    return step;
}

QString CardDeck::wrapText(bool withSecondTranslation) const
{
    // Reads the current card, not the one that left, which is why the card that arrives is the
    // latest one chosen.
    const FlashCard& card = cards_.at(static_cast<std::size_t>(*index_));
    if (side_ == Side::Front)
        return card.phrase;
    // Only the back, on a forward slide and with a non-empty second translation, joins the two:
    // "the bread, bread".
    if (withSecondTranslation && !card.translation2.isEmpty())
        return card.translation + QStringLiteral(", ") + card.translation2;
    return card.translation;
}

void CardDeck::turn()
{
    // Does nothing before the first next or previous, when there is no card.
    if (!canTurn())
        return;
    const FlashCard& card = cards_.at(static_cast<std::size_t>(*index_));
    if (side_ == Side::Back) {
        side_ = Side::Front;
        text_ = card.phrase;
        colour_ = kFrontColour;
    } else {
        side_ = Side::Back;
        // Turning shows the first translation alone; the second one appears only at a forward
        // wrap.
        text_ = card.translation;
        colour_ = kBackColour;
    }
}

}  // namespace cardflip
