/*
 * Maps the spelling game's letters to keys and places: the alphabet for a target language, the top
 * left corner of each on-screen key, the text that a keyboard key enters, and upper-casing one
 * character at a time.
 */
#include "activities/drills/15letterbee/rules/LetterKeys.h"

#include "activities/drills/15letterbee/rules/LetterbeeLayout.h"
#include "common/edition/Editions.h"

#include <QChar>
#include <QList>

namespace letterbee {

QString alphabetFor(const QString& targetLanguage)
{
    const auto language = edition::findTargetLanguage(targetLanguage);
    if (!language) return edition::commonKeys();
    return edition::keyboardLetters(*language);
}

QPoint keyPosition(int key)
{
    // Keys count from 1, kKeysPerRow to a row. Key 1 is at (-510 + 720, 4845) = (210, 4845), and
    // key 17 starts the second row at (210, 5565).
    const int row = (key - 1) / layout::kKeysPerRow;
    const int column = (key - 1) % layout::kKeysPerRow;
    return {layout::kKey0.left() + (column + 1) * layout::kKeyStep, layout::kKey0.top() + row * layout::kKeyStep};
}

std::optional<QString> letterForKey(int key)
{
    // Qt's letter and digit key codes equal their upper-case ASCII codes; the key of the digit one
    // is caught in the switch before the digit range, so it enters "!".
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key));
    switch (key) {
    case Qt::Key_1:
    case Qt::Key_Exclam: return QStringLiteral("!");
    case Qt::Key_Comma: return QStringLiteral(",");
    case Qt::Key_Period: return QStringLiteral(".");
    case Qt::Key_Slash:
    case Qt::Key_Question: return QStringLiteral("?");
    case Qt::Key_Apostrophe: return QStringLiteral("'");
    default: break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(key));
    return std::nullopt;
}

QString upperCase(const QString& text)
{
    QString upper;
    for (const char32_t c : text.toUcs4()) {
        const char32_t u = QChar::toUpper(c);
        upper += QString::fromUcs4(&u, 1);
    }
    return upper;
}

}  // namespace letterbee
