/*
 * Keeps the state of one word-search round: the constructor hides each phrase in the grid, and
 * enter and click then drive a trace through the cells. While a trace is open, each newly entered
 * cell adds its letter to traced_ and turns yellow. The closing click passes the text to
 * findSelection, which turns the traced cells blue on a match or white on a miss. colours_,
 * tracedCells_ and lastEntered_ are shared by these steps, and phrasesLeft_ falls by one for each
 * find.
 */
#include "activities/puzzles/14gridhunt/rules/GridhuntGame.h"

#include <algorithm>

namespace gridhunt {

// colours_ holds kCells + 1 entries so that cell numbers 1..kCells index it directly.
GridhuntGame::GridhuntGame(std::vector<GridhuntPhrase> phrases, const platform::RandomSource& random)
    : colours_(kCells + 1, CellColour::White)
{
    phrases_.reserve(phrases.size());
    for (GridhuntPhrase& phrase : phrases) {
        Entry entry{std::move(phrase), {}, false};
        // A phrase that cannot be placed still keeps its Entry, so list indices match the input
        // order, but it adds nothing to placedCount_.
        entry.placement = grid_.placePhrase(entry.phrase.text, random);
        if (entry.placement.placed)
            ++placedCount_;
        phrases_.push_back(std::move(entry));
    }
    phrasesLeft_ = placedCount_;
    // Filling runs after the loop, once every phrase has been given its cells.
    grid_.fill(random);
}

QString GridhuntGame::listText(int index, const QString& notPlacedMarker) const
{
    const Entry& listed = entry(index);
    const QString number = QString::number(index + 1) + QStringLiteral(". ");
    if (listed.placement.placed)
        return number + listed.phrase.text;
    // An unplaced phrase is cut to kUnplacedShownLength characters: a 40-letter first entry with
    // marker "too long" reads "1. ABCDEFGHIJKLMNO... <too long>".
    return number + listed.phrase.text.left(kUnplacedShownLength) + QStringLiteral("... <") + notPlacedMarker
           + QLatin1Char('>');
}

QString GridhuntGame::translationText(int index) const
{
    return QString::number(index + 1) + QStringLiteral(". ") + phrase(index).translation;
}

void GridhuntGame::mark(int cell)
{
    // A cell that is already found stays blue and stays out of tracedCells_, so a missed trace
    // that crosses it cannot turn it white.
    if (colours_.at(cell) == CellColour::Blue)
        return;
    colours_.at(cell) = CellColour::Yellow;
    tracedCells_.push_back(cell);
}

void GridhuntGame::settleTrace(CellColour to)
{
    for (int cell : tracedCells_)
        colours_.at(cell) = to;
    tracedCells_.clear();
}

void GridhuntGame::enter(int cell)
{
    // Repeated entry events on the cell the pointer is already on add nothing, but leaving and
    // coming back adds the letter again.
    if (cell == lastEntered_)
        return;
    lastEntered_ = cell;
    if (!selecting_)
        return;
    // The letter is added even for a blue cell, so a trace may run across phrases that are already
    // found.
    traced_ += grid_.symbol(cell);
    mark(cell);
}

ClickOutcome GridhuntGame::click(int cell)
{
    if (!playable() || finished())
        return {};
    // The pointer is on the clicked cell, whether or not a move was seen.
    lastEntered_ = cell;
    if (!selecting_) {
        selecting_ = true;
        // The trace starts with the clicked cell's letter. The closing click adds no letter, so
        // the last letter must come from entering that cell.
        traced_ = QString(grid_.symbol(cell));
        mark(cell);
        return {ClickOutcome::Started};
    }
    selecting_ = false;
    const std::optional<int> found = findSelection(traced_);
    if (!found) {
        settleTrace(CellColour::White);
        return {ClickOutcome::Missed};
    }
    phrases_.at(static_cast<std::size_t>(*found)).found = true;
    --phrasesLeft_;
    settleTrace(CellColour::Blue);
    return {ClickOutcome::Found, *found};
}

std::optional<int> GridhuntGame::findSelection(const QString& text) const
{
    const auto firstEqual = [this](const QString& wanted) -> std::optional<int> {
        for (int i = 0; i < phraseCount(); ++i) {
            const Entry& listed = entry(i);
            if (listed.placement.placed && !listed.found && listed.phrase.text == wanted)
                return i;
        }
        return std::nullopt;
    };
    // The reversed text is tried only when nothing matches forwards; among equal phrases, the
    // lowest unfound index wins.
    if (const std::optional<int> forwards = firstEqual(text))
        return forwards;
    QString reversed = text;
    std::reverse(reversed.begin(), reversed.end());
    return firstEqual(reversed);
}

}  // namespace gridhunt
