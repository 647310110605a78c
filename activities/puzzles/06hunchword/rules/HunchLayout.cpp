/*
 * Turns the design's twip measures into places on the form. Keys are laid 13 to a row from the
 * template key. A phrase's tiles are set word by word with line wraps, and tileRects shrinks them
 * in steps until the last line clears kTilesBottom. The 44 lamps ring the board in four runs.
 * Every result is in twips, and callers convert it to pixels.
 */
#include "activities/puzzles/06hunchword/rules/HunchLayout.h"

#include <QStringList>

#include <array>

namespace hunchword::layout {

QRect keyRect(int index)
{
    // Indices 1 to 13 fall on the first row. The left edge starts from the template's left moved
    // by kTemplateShift, so key 1 is at 1275 - 500 + 510 = 1285 and key 13 is at 7405.
    if (index <= kKeysPerRow) {
        const int left = kTemplateKey.left() - kTemplateShift + index * kKeyStep;
        return QRect(left, kTemplateKey.top(), kTemplateKey.width(), kTemplateKey.height());
    }
    // Later keys repeat the row above, one kKeyRowStep lower: key 14 is key 1 moved down 520 to
    // 6385.
    return keyRect(index - kKeysPerRow).translated(0, kKeyRowStep);
}

std::vector<QPoint> tilePlaces(const QString& upperPhrase, int percent)
{
    // Integer scaling truncates: at 90 percent a 450-twip width becomes 405 and a 500 step becomes
    // 450.
    const auto scaled = [percent](int twips) { return twips * percent / 100; };
    // The last left a tile may take and still end inside the board's lamps.
    const int lastTileLeft = kBoard.right() + 1 - kShadeMargin - scaled(kFirstTile.width());
    std::vector<QPoint> places;
    int x = kFirstTile.left();
    int y = kFirstTile.top();
    for (const QString& word : upperPhrase.split(QLatin1Char(' '))) {
        const int length = static_cast<int>(word.toUcs4().size());
        // The whole-word test uses 600 per letter, not the 500 step. Fifteen letters from 1530
        // reach 1530 + 14 * 600 = 9930 and wrap even on the first line, while fourteen reach 9330
        // and stay.
        if (x + (length - 1) * scaled(kLineTest) >= kLineEnd) {
            x = kFirstTile.left();
            y += scaled(kLineStep);
        }
        for (int i = 0; i < length; ++i) {
            // Inside a word that still overflows, each tile wraps on its own once its left passes
            // lastTileLeft, which is 10260 at 100 percent.
            if (x > lastTileLeft) {
                x = kFirstTile.left();
                y += scaled(kLineStep);
            }
            places.emplace_back(x, y);
            x += scaled(kTileStep);
        }
        // The gap follows every piece of the split, so two blanks give an empty word and a double
        // gap. Only ' ' splits; every other character takes a tile.
        x += scaled(kWordGap);
    }
    return places;
}

std::vector<QRect> tileRects(const QString& upperPhrase)
{
    int percent = 100;
    std::vector<QPoint> places = tilePlaces(upperPhrase, percent);
    const auto size = [&] { return QSize(kFirstTile.width() * percent / 100, kFirstTile.height() * percent / 100); };
    // Only the last place is tested because y never decreases along the phrase. The size lambda
    // reads percent by reference, so the rects use the final percent. At kSmallestTilePercent the
    // layout is kept even if it still runs low.
    while (percent > kSmallestTilePercent && !places.empty() && places.back().y() + size().height() > kTilesBottom) {
        percent -= kTileScaleStep;
        places = tilePlaces(upperPhrase, percent);
    }
    std::vector<QRect> rects;
    for (const QPoint& place : places)
        rects.emplace_back(place, size());
    return rects;
}

QRect lampRect(int lamp)
{
    // Top row, left to right from the top left corner.
    if (lamp < 16)
        return QRect(1230 + 600 * lamp, 585, 615, 105);
    if (lamp < 22) {
        // Right column, top to bottom; the sixth of its lamps is taller and reaches down to the
        // bottom row.
        static constexpr std::array<int, 6> tops{585, 1185, 1785, 2385, 2985, 3555};
        return QRect(10770, tops[static_cast<std::size_t>(lamp - 16)], 105, lamp == 21 ? 735 : 615);
    }
    // Bottom row, right to left.
    if (lamp < 38)
        return QRect(10230 - 600 * (lamp - 22), 4185, 615, 105);
    // Left column, bottom to top; lamp 43 ends at the top, at the same corner as lamp 0.
    return QRect(1230, 3585 - 600 * (lamp - 38), 105, 615);
}

std::uint32_t lampStartColour(int lamp)
{
    static constexpr std::array<std::uint32_t, 9> colours{0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF8000,
                                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0x8080FF};
    // Colours repeat every nine lamps, so lamp 10 starts with lamp 1's colour.
    return colours[static_cast<std::size_t>(lamp % 9)];
}

}  // namespace hunchword::layout
