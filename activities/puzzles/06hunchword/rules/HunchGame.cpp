/*
 * Applies the hunch duel's rules with no widgets: phrases are dealt at random among those not yet
 * dealt, each non-blank letter becomes a tile with random points, and picks of 1-based keyboard
 * keys reveal tiles and move points and turns. newGame resets and calls dealNext, which skips
 * phrases with nothing to pick; the window then calls pick, clockTick, switchTurn and afterPhrase
 * as turns go. deal, chooseComputerKey and showColour all draw from random_, so the order of calls
 * decides the draws.
 */
#include "activities/puzzles/06hunchword/rules/HunchGame.h"

#include "activities/puzzles/06hunchword/rules/HunchLayout.h"
#include "common/edition/Editions.h"
#include "platform/ui/TextCase.h"

#include <algorithm>

namespace hunchword {

namespace {

// Tile points are a draw of 1 to 10 steps of 50, that is 50 to 500.
constexpr int kPointSteps = 10;
constexpr int kPointUnit = 50;
constexpr int kShowPaletteColours = 15;

// Splits by code point, so a character outside the basic plane stays one entry rather than two
// UTF-16 halves.
QStringList characters(const QString& text)
{
    QStringList list;
    for (const char32_t c : text.toUcs4())
        list << QString::fromUcs4(&c, 1);
    return list;
}

}  // namespace

QStringList courseAlphabet(const QString& targetLanguage)
{
    const auto language = edition::findTargetLanguage(targetLanguage);
    // An unknown language gives an empty keyboard, so every tile is revealed at the deal, every
    // phrase is skipped and newGame returns false.
    if (!language) return {};
    return characters(edition::keyboardLetters(*language));
}

QStringList phraseLetters(const QString& phrase)
{
    QStringList letters = characters(platform::ui::ucase(phrase));
    // Only plain blanks are dropped; other whitespace stays as tiles.
    letters.removeAll(QStringLiteral(" "));
    return letters;
}

HunchGame::HunchGame(std::vector<DuelPhrase> phrases, QStringList alphabet, RandomSource random)
    : phrases_(std::move(phrases)),
      alphabet_(std::move(alphabet)),
      random_(std::move(random)),
      dealt_(phrases_.size(), false),
      keysShown_(static_cast<std::size_t>(alphabet_.size()), true)
{
}

bool HunchGame::newGame()
{
    points_ = {};
    player_ = Player::Learner;
    clock_ = kTurnSeconds;
    phrasesLeft_ = static_cast<int>(phrases_.size());
    std::fill(dealt_.begin(), dealt_.end(), false);
    over_ = false;
    return dealNext();
}

bool HunchGame::dealNext()
{
    while (phrasesLeft_ > 0) {
        // One draw among the phrases still to come.
        deal(platform::drawUndealt(random_, dealt_));
        if (!solved())
            return true;
        --phrasesLeft_;  // nothing to pick: the phrase is passed over
    }
    over_ = true;
    return false;
}

void HunchGame::deal(int index)
{
    current_ = index;
    std::fill(keysShown_.begin(), keysShown_.end(), true);
    clock_ = kTurnSeconds;
    const QString upper = platform::ui::ucase(phrases_.at(static_cast<std::size_t>(index)).text);
    // Tile k takes places[k], so tileRects must give at least one rect per non-blank character, or
    // at() throws.
    const QStringList letters = phraseLetters(upper);
    const std::vector<QRect> places = layout::tileRects(upper);
    tiles_.clear();
    for (int k = 0; k < letters.size(); ++k) {
        Tile tile;
        tile.letter = letters[k];
        tile.place = places.at(static_cast<std::size_t>(k));
        tile.points = (random_.below(kPointSteps) + 1) * kPointUnit;
        if (!alphabet_.contains(tile.letter)) {
            // No key could ever reveal it.
            tile.points = 0;
            tile.look = Look::Revealed;
        }
        tiles_.push_back(tile);
    }
}

PickOutcome HunchGame::pick(int key)
{
    PickOutcome outcome;
    // An invalid or used key, or a finished game, returns taken false and changes nothing.
    if (over_ || key < 1 || key > alphabet_.size() || !keyVisible(key))
        return outcome;
    outcome.taken = true;
    keysShown_[static_cast<std::size_t>(key - 1)] = false;
    const QString& letter = alphabet_.at(key - 1);
    for (Tile& tile : tiles_) {
        // Only hidden tiles match, so tiles already matched or revealed are never scored twice.
        if (tile.look == Look::Hidden && tile.letter == letter) {
            tile.look = Look::Matched;
            ++outcome.matches;
            outcome.gained += tile.points;
        }
    }
    points_[static_cast<std::size_t>(player_)] += outcome.gained;
    // A miss hands the turn over with a full clock; a hit refills the clock for the same player.
    if (outcome.matches == 0)
        switchTurn();
    else
        clock_ = kTurnSeconds;
    return outcome;
}

void HunchGame::revealMatched()
{
    for (Tile& tile : tiles_)
        if (tile.look == Look::Matched)
            tile.look = Look::Revealed;
}

bool HunchGame::solved() const
{
    return std::none_of(tiles_.begin(), tiles_.end(), [](const Tile& tile) { return tile.look == Look::Hidden; });
}

AfterPhrase HunchGame::afterPhrase()
{
    --phrasesLeft_;
    return dealNext() ? AfterPhrase::NextPhrase : AfterPhrase::GameOver;
}

void HunchGame::switchTurn()
{
    player_ = player_ == Player::Learner ? Player::Computer : Player::Learner;
    clock_ = kTurnSeconds;
}

bool HunchGame::clockTick()
{
    // From 20 it takes 20 ticks: the 20th brings the clock to 0, refills it to 20 and returns
    // true.
    --clock_;
    if (clock_ > 0)
        return false;
    clock_ = kTurnSeconds;
    return true;
}

int HunchGame::skillTier() const
{
    const auto hidden = std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.look == Look::Hidden; });
    const double share = tiles_.empty() ? 0.0 : static_cast<double>(hidden) * 100.0 / static_cast<double>(tiles_.size());
    // With 9 of 10 tiles hidden (90%) the tier is 5; with 4 of 10 (40%) it is 2; no tiles counts
    // as 0% and gives 1.
    int tier = share >= 90 ? 5 : share >= 70 ? 4 : share >= 50 ? 3 : share >= 30 ? 2 : 1;
    if (tier != 1 && points(Player::Computer) < points(Player::Learner))
        tier = 1;
    return tier;
}

int HunchGame::chooseComputerKey() const
{
    const int tier = skillTier();
    // Tier 1 always picks surely; tier 5 does one time in five.
    const bool surePick = random_.below(tier) == 0;
    if (surePick) {
        // Any hidden tile, drawn evenly; its letter always has a key.
        std::vector<int> hidden;
        for (int k = 0; k < static_cast<int>(tiles_.size()); ++k)
            if (tiles_[static_cast<std::size_t>(k)].look == Look::Hidden)
                hidden.push_back(k);
        if (!hidden.empty()) {
            const Tile& tile = tiles_[static_cast<std::size_t>(platform::drawFrom(random_, hidden))];
            // Such a tile's letter is on the keyboard and its key still shown, since picking a key
            // leaves none of its letter hidden; +1 turns the index into a key.
            return static_cast<int>(alphabet_.indexOf(tile.letter)) + 1;
        }
    }
    // Any key still shown, drawn evenly.
    std::vector<int> shown;
    for (int key = 1; key <= alphabet_.size(); ++key)
        if (keyVisible(key))
            shown.push_back(key);
    // 0 when every key is used.
    if (shown.empty())
        return 0;
    return platform::drawFrom(random_, shown);
}

int HunchGame::showColour() const { return random_.below(kShowPaletteColours) + 1; }

}  // namespace hunchword
