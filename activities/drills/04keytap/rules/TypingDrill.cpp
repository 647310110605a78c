/*
 * Keeps track of a typing drill through a list of rows, each made of a phrase, the separator and
 * its translation, stored as UCS-4 characters. Rows are typed in order. press compares one
 * keystroke with the next expected character of the current row, moves on when the row is
 * complete, or remembers a wrong key. tick adds a second and works out words per minute from the
 * correct characters. greenText and redText show each row's progress, with redText adding a
 * pending wrong key.
 */
#include "activities/drills/04keytap/rules/TypingDrill.h"

#include "common/edition/Editions.h"

#include <QList>

#include <cmath>

namespace keytap {

namespace {

// The current rounding mode of the C library is to nearest, halves to even.
int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

QString fromCharacters(const std::u32string& characters, std::size_t count)
{
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(count));
}

}  // namespace

TypingDrill::TypingDrill(const std::vector<TypingPhrase>& phrases, const QString& separator)
{
    for (const TypingPhrase& p : phrases) {
        // The spaces around the separator mean that every row has at least two characters, so the
        // first expected character always exists.
        QString row = p.phrase + QLatin1Char(' ') + separator + QLatin1Char(' ') + p.translation;
        const QList<uint> ucs4 = row.toUcs4();
        characters_.emplace_back(ucs4.begin(), ucs4.end());
        rows_.push_back(std::move(row));
    }
    typed_.assign(rows_.size(), 0);
    wrong_.assign(rows_.size(), 0);
}

KeyResult TypingDrill::press(const Keystroke& key)
{
    if (key.kind == Keystroke::Kind::Backspace)
        return KeyResult::Beep;
    // Backspace beeps even after the drill is finished, because it is tested first; Enter never
    // types.
    if (key.kind == Keystroke::Kind::Enter || finished())
        return KeyResult::Nothing;

    const auto index = static_cast<std::size_t>(row_);
    const std::u32string& row = characters_[index];
    const char32_t expected = row[typed_[index]];
    // A letter that some keyboard lacks counts as typed whatever key is pressed.
    const bool right = key.character == expected || edition::isSpecialCharacter(expected);
    if (!right) {
        // A wrong key leaves the position unchanged and replaces any earlier wrong key; the next
        // right key clears it.
        wrong_[index] = key.character;
        return KeyResult::Wrong;
    }
    wrong_[index] = 0;
    ++typed_[index];
    ++correctChars_;
    // Once the last character of a row is typed, the next press reads the following row from its
    // start.
    if (typed_[index] == row.size())
        ++row_;
    return finished() ? KeyResult::Finished : KeyResult::Right;
}

int TypingDrill::tick()
{
    ++seconds_;
    wordsPerMinute_ = keytap::wordsPerMinute(correctChars_, seconds_);
    return wordsPerMinute_;
}

QString TypingDrill::greenText(int row) const
{
    const auto index = static_cast<std::size_t>(row);
    return fromCharacters(characters_[index], typed_[index]);
}

QString TypingDrill::redText(int row) const
{
    const auto index = static_cast<std::size_t>(row);
    QString text = greenText(row);
    if (wrong_[index] != 0)
        text += QString::fromUcs4(&wrong_[index], 1);
    return text;
}

// For example, 30 correct characters in 20 seconds give 30 / 5.5 = 5.45, rounded to 5 words, then
// 5 × 60 / 20 = 15. For 3 words in 120 seconds the result 1.5 rounds to 2, and 1 word gives 0.5,
// which rounds to 0.
int wordsPerMinute(int correctChars, int seconds)
{
    if (seconds <= 0)
        return 0;
    const int words = roundHalfEven(correctChars / 5.5);
    return roundHalfEven(words * 60.0 / seconds);
}

}  // namespace keytap
