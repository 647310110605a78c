/*
 * Turns Qt key events into drill keystrokes and checks phrase lengths in Unicode code points. Ctrl
 * with A, E, I, N, O or U types an accented letter through ctrlAccent, and any other Ctrl
 * combination types nothing.
 */
#include "activities/drills/04keytap/rules/TypingKeys.h"

#include <QChar>
#include <QList>

namespace keytap {

namespace {

std::optional<char32_t> ctrlAccent(int key)
{
    switch (key) {
    case Qt::Key_A: return U'á';
    case Qt::Key_E: return U'é';
    case Qt::Key_I: return U'í';
    case Qt::Key_N: return U'ñ';
    case Qt::Key_O: return U'ó';
    case Qt::Key_U: return U'ú';
    default: return std::nullopt;
    }
}

qsizetype characterCount(const QString& text) { return text.toUcs4().size(); }

}  // namespace

std::vector<Keystroke> keystrokesFor(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    using Kind = Keystroke::Kind;
    if (key == Qt::Key_Backspace)
        return {{Kind::Backspace, 0}};
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return {{Kind::Enter, 0}};
    // Ctrl with Alt skips the accent table and is read from the event's text like any other key.
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier)) {
        if (const auto accent = ctrlAccent(key))
            return {{Kind::Character, *accent}};
        return {};
    }
    std::vector<Keystroke> strokes;
    for (const char32_t c : text.toUcs4()) {
        // Control codes below 0x20 and 0x7f are dropped, so Tab, Escape and Delete give no
        // keystroke.
        if (c >= 0x20 && c != 0x7f)
            strokes.push_back({Kind::Character, c});
    }
    return strokes;
}

bool Has_Overlong_Phrase(const std::vector<TypingPhrase>& phrases)
{
    for (const TypingPhrase& p : phrases) {
        // The limit is exclusive: exactly 36 characters is accepted and 37 is not.
        if (characterCount(p.phrase) > kLongestText || characterCount(p.translation) > kLongestText)
            return true;
    }
    return false;
}

}  // namespace keytap
