/*
 * Gives the quiz's special-character buttons by splitting the target language's specialKeys string
 * into one-character strings. It sets their letter case one character at a time with ucase or
 * lcase, following Caps Lock.
 */
#include "activities/drills/10askround/rules/SpecialKeys.h"

#include "common/edition/Editions.h"
#include "platform/ui/TextCase.h"

namespace askround {

namespace {

// Splits on QChar, so each entry is one UTF-16 unit.
QStringList characters(const QString& text)
{
    QStringList list;
    for (const QChar c : text)
        list << QString(c);
    return list;
}

}  // namespace

QStringList specialCharacters(const QString& targetLanguage)
{
    const auto language = edition::findTargetLanguage(targetLanguage);
    // A language that findTargetLanguage does not know gives no buttons.
    if (!language) return {};
    return characters(language->specialKeys);
}

QStringList casedCharacters(const QStringList& characters, bool capsLockOn)
{
    QStringList cased;
    for (const QString& c : characters)
        cased << (capsLockOn ? platform::ui::ucase(c) : platform::ui::lcase(c));
    return cased;
}

}  // namespace askround
