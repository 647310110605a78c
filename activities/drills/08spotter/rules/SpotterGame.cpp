/*
 * Holds the scoring and turn logic of the card game. percentRight turns the counts into a whole
 * percentage, and SpotterGame keeps the cards, the current target and the counts. Calls go
 * Deal_Choices, then Next_Target and click in turn. click judges only while awaitingClick_ is set:
 * Next_Target sets it, and every judged click clears it. Next_Target marks the game finished once
 * remaining_ reaches zero.
 */
#include "activities/drills/08spotter/rules/SpotterGame.h"

#include <stdexcept>
#include <utility>

namespace spotter {

int percentRight(int right, int wrong)
{
    // The sum and the product are done in long long, so large counts cannot overflow int.
    const long long clicks = static_cast<long long>(right) + wrong;
    if (clicks <= 0)
        return 0;
    // For example, 5 of 8 gives 500/8 = 62 remainder 4; twice 4 equals 8 and 62 is even, so the
    // result stays 62. For 3 of 8, 37 is odd and rises to 38.
    const long long scaled = static_cast<long long>(right) * 100;
    long long whole = scaled / clicks;
    const long long twiceRest = 2 * (scaled % clicks);
    if (twiceRest > clicks || (twiceRest == clicks && whole % 2 != 0))
        ++whole;
    return static_cast<int>(whole);
}

SpotterGame::SpotterGame(int phraseCount, RandomSource random) : random_(std::move(random))
{
    // Zero or a negative count throws, so a game always has at least one card.
    if (phraseCount < 1)
        throw std::invalid_argument("listen-and-find needs at least one phrase");
    // Until the deal, each card holds phrase -1 and is not shown.
    cards_.resize(static_cast<std::size_t>(phraseCount));
}

void SpotterGame::Deal_Choices()
{
    // Card k takes one of the phrases not dealt yet, chosen at random: every
    // phrase lands on exactly one card, with one draw per card.
    const std::vector<int> phrases = platform::drawPlaces(random_, cardCount());
    for (std::size_t card = 0; card < cards_.size(); ++card)
        cards_[card] = Card{phrases[card], true};
    remaining_ = cardCount();
    // Clears the counts and the target, so a new deal restarts the game.
    right_ = wrong_ = 0;
    target_ = -1;
    awaitingClick_ = false;
    finished_ = false;
}

std::optional<int> SpotterGame::Next_Target()
{
    if (remaining_ <= 0) {
        finished_ = true;
        awaitingClick_ = false;
        return std::nullopt;
    }
    // Every card still shown is equally likely, the last target included.
    std::vector<int> shown;
    for (int index = 0; index < cardCount(); ++index) {
        if (cards_[static_cast<std::size_t>(index)].shown)
            shown.push_back(index);
    }
    target_ = platform::drawFrom(random_, shown);
    awaitingClick_ = true;
    return target_;
}

ClickResult SpotterGame::click(int index)
{
    if (!awaitingClick_ || index < 0 || index >= cardCount() || !cardShown(index))
        return ClickResult::Ignored;
    // Any judged click, right or wrong, ends the turn.
    awaitingClick_ = false;
    if (index != target_) {
        ++wrong_;
        return ClickResult::Wrong;
    }
    // Only a right click removes a card; a wrong click leaves remaining_ unchanged.
    cards_[static_cast<std::size_t>(index)].shown = false;
    --remaining_;
    ++right_;
    return ClickResult::Right;
}

}  // namespace spotter
