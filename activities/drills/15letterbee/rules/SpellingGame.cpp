/*
 * Lays out a phrase's letters as tiles and runs the spelling game over a set of phrases.
 * layOutTiles places the letters word by word and row by row, shrinking every size and step until
 * the last row ends above kTilesBottom. SpellingGame deals each phrase once, in random order, and
 * fills in advance every tile whose character is not in the alphabet. It keeps currentTile_ on the
 * first open tile, and checkLetter fills that tile when the letter is right and moves on.
 */
#include "activities/drills/15letterbee/rules/SpellingGame.h"

#include "activities/drills/15letterbee/rules/LetterKeys.h"
#include "activities/drills/15letterbee/rules/LetterbeeLayout.h"

#include <QList>
#include <QStringList>

namespace letterbee {

namespace {

// Integer arithmetic truncates, so scaled(615, 90) is 553.
constexpr int scaled(int twips, int percent) { return twips * percent / 100; }

// The tiles laid out with every size and step at percent of the design's.
std::vector<Tile> layOutAtScale(const QString& phrase, int percent)
{
    const QSize size(scaled(layout::kTile0.width(), percent), scaled(layout::kTile0.height(), percent));
    // The last left a tile may take and still end inside the window. Only a word
    // wider than a whole row reaches it: every other word starts a row it fits on.
    const int lastTileLeft = layout::kFormSize.width() - size.width();
    std::vector<Tile> tiles;
    int x = layout::kTile0.left();
    int y = layout::kTile0.top();
    for (const QString& word : phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QList<uint> letters = word.toUcs4();
        const auto length = static_cast<int>(letters.size());
        // A word starts a new row when its last tile would begin past kRowEnd. At 100%, a
        // five-letter word at x = 8000 reaches 8000 + 4 × 650 = 10600 and stays; at x = 8300 it
        // reaches 10900 and wraps. kRowEnd and the left edge are never scaled.
        if (x + (length - 1) * scaled(layout::kWordWidthStep, percent) > layout::kRowEnd) {
            x = layout::kTile0.left();
            y += scaled(layout::kRowStep, percent);
        }
        for (const uint letter : letters) {
            // This happens only inside a word longer than a row: at 100%, a tile whose left would
            // pass 12090 - 615 = 11475 goes to the next row.
            if (x > lastTileLeft) {
                x = layout::kTile0.left();
                y += scaled(layout::kRowStep, percent);
            }
            const auto c = static_cast<char32_t>(letter);
            tiles.push_back({QPoint(x, y), size, upperCase(QString::fromUcs4(&c, 1)), false});
            x += scaled(layout::kTileStep, percent);
        }
        x += scaled(layout::kWordGap, percent);
    }
    return tiles;
}

}  // namespace

std::vector<Tile> layOutTiles(const QString& phrase)
{
    // Tries 100, 90, 80, 70 and 60 percent. Only the last tile is checked, because y only grows.
    // At 100% three rows fit: the third ends at 360 + 2 × 600 + 630 = 2190, within 2220, and a
    // fourth would end at 2790.
    for (int percent = 100; percent > layout::kSmallestTilePercent; percent -= layout::kTileScaleStep) {
        std::vector<Tile> tiles = layOutAtScale(phrase, percent);
        // An empty phrase fits at once, with no tiles.
        if (tiles.empty() || tiles.back().place.y() + tiles.back().size.height() <= layout::kTilesBottom)
            return tiles;
    }
    // At 50% the layout is returned whether or not it fits.
    return layOutAtScale(phrase, layout::kSmallestTilePercent);
}

SpellingGame::SpellingGame(std::vector<SpellingPhrase> phrases, QString alphabet, RandomSource random)
    : phrases_(std::move(phrases)),
      alphabet_(std::move(alphabet)),
      random_(std::move(random)),
      dealt_(phrases_.size(), false),
      phrasesLeft_(static_cast<int>(phrases_.size()))
{
}

bool SpellingGame::nextPhrase()
{
    // inPlay_ is cleared first, so after the last phrase no phrase stays in play and checkLetter
    // ignores letters.
    inPlay_ = false;
    if (phrasesLeft_ <= 0)
        return false;
    int index = 0;
    // The draw repeats until it lands on an undealt phrase; phrasesLeft_ being above zero means at
    // least one is left.
    do
        index = random_.below(phraseCount());
    while (dealt_[static_cast<std::size_t>(index)]);
    dealt_[static_cast<std::size_t>(index)] = true;
    --phrasesLeft_;
    inPlay_ = true;
    current_ = index;
    ++round_;
    layOut(phrase().phrase);
    return true;
}

void SpellingGame::layOut(const QString& text)
{
    tiles_ = layOutTiles(text);
    for (Tile& tile : tiles_)
        tile.filled = !alphabet_.contains(tile.letter);
    moveToOpenTile(0);
}

void SpellingGame::moveToOpenTile(int from)
{
    // currentTile_ stays -1 when no tile from `from` onward is open.
    currentTile_ = -1;
    for (int k = from; k < static_cast<int>(tiles_.size()); ++k) {
        if (!tiles_[static_cast<std::size_t>(k)].filled) {
            currentTile_ = k;
            return;
        }
    }
}

LetterResult SpellingGame::checkLetter(const QString& letter)
{
    if (!inPlay_ || phraseComplete())
        return LetterResult::Ignored;
    Tile& tile = tiles_[static_cast<std::size_t>(currentTile_)];
    // The comparison is exact, so the letter has to arrive upper-cased like the tiles; a wrong
    // letter changes nothing.
    if (tile.letter != letter)
        return LetterResult::Wrong;
    tile.filled = true;
    moveToOpenTile(currentTile_ + 1);
    return phraseComplete() ? LetterResult::PhraseComplete : LetterResult::Right;
}

}  // namespace letterbee
