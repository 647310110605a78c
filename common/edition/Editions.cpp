/*
 * Holds the edition and target-language tables and the lookups over them. editions() and
 * targetLanguages() build function-local statics on first call, and programCodes() derives its
 * list once from editions(), keeping its order. The find functions scan a table for an exact,
 * case-sensitive match and return std::nullopt when nothing matches. languageName and
 * isSpecialCharacter read the target-language table, and keyboardLetters appends a language's own
 * letters to commonKeys(). Any interface language other than Spanish is treated as English.
 */
#include "common/edition/Editions.h"

#include <QChar>

namespace edition {

QString interfaceLanguageName(InterfaceLanguage language)
{
    // Any value other than Spanish yields "English". findInterfaceLanguage compares against these
    // same two spellings, so the two functions round-trip.
    return language == InterfaceLanguage::Spanish ? QStringLiteral("Spanish") : QStringLiteral("English");
}

std::optional<InterfaceLanguage> findInterfaceLanguage(const QString& name)
{
    // A plain == comparison, so "english" or "Spanish " returns std::nullopt.
    for (const InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::Spanish})
        if (name == interfaceLanguageName(language)) return language;
    return std::nullopt;
}

QLocale::Language localeLanguage(InterfaceLanguage language)
{
    return language == InterfaceLanguage::Spanish ? QLocale::Spanish : QLocale::English;
}

const std::vector<Edition>& editions()
{
    constexpr InterfaceLanguage english = InterfaceLanguage::English;
    constexpr InterfaceLanguage spanish = InterfaceLanguage::Spanish;
    // A function-local static is built once, so the returned reference stays valid for the rest of
    // the run. The fields follow Edition's order: code, title, interface language, taught
    // language, extension, logo index.
    static const std::vector<Edition> table{
        {"dvlspa", "Dravolin Spanish", english, "Spanish", "spa", 1},
        {"dvlfre", "Dravolin French", english, "French", "fre", 2},
        {"dvlger", "Dravolin German", english, "German", "ger", 3},
        {"dvlita", "Dravolin Italian", english, "Italian", "ita", 4},
        {"dvleng", "Dravolin Inglés", spanish, "English", "eng", 5},
        {"dvlfra", "Dravolin Francés", spanish, "French", "fra", 6},
        {"dvlale", "Dravolin Alemán", spanish, "German", "ale", 7},
        {"dvlito", "Dravolin Italiano", spanish, "Italian", "ito", 8},
    };
    return table;
}

const QStringList& programCodes()
{
    // The lambda runs only on the first call. Since it reads the static table, the list keeps the
    // table's order: for example, "dvlspa" comes first.
    static const QStringList codes = [] {
        QStringList list;
        for (const Edition& row : editions()) list << row.programCode;
        return list;
    }();
    return codes;
}

std::optional<Edition> findEdition(const QString& programCode)
{
    // A linear scan that returns a copy of the first row whose code matches.
    for (const Edition& row : editions())
        if (row.programCode == programCode) return row;
    return std::nullopt;
}

const std::vector<TargetLanguage>& targetLanguages()
{
    // Letters a keyboard has that its quiz buttons lack ("Œ", "€", "Ÿ") are typed
    // on the learner's own keyboard there.
    static const std::vector<TargetLanguage> languages{
        {"English", "", ".?!'-", "inglés"},
        {"Spanish", "ÁÉÍÓÚÑ¿¡Ü", "ÁÉÍÓÚÑ¿¡Ü", "español"},
        {"French", "ÀÁÂÄÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜÇŒ€", "ÀÁÂÄÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜÇ", "francés"},
        {"German", "ÄÅÆÐËÖØßÞÜŸ", "ÄÅÆÐËÖØßÞÜ", "alemán"},
        {"Italian", "ÀÈÌÒÙ", "ÀÈÌÒÙ", "italiano"},
    };
    return languages;
}

std::optional<TargetLanguage> findTargetLanguage(const QString& name)
{
    for (const TargetLanguage& language : targetLanguages())
        if (language.name == name) return language;
    return std::nullopt;
}

QString languageName(const QString& name, InterfaceLanguage interfaceLanguage)
{
    // An English interface returns the name unchanged, even a name that no edition teaches.
    if (interfaceLanguage != InterfaceLanguage::Spanish) return name;
    const std::optional<TargetLanguage> language = findTargetLanguage(name);
    // An unknown name falls back to itself even in Spanish: "Klingon" stays "Klingon", while
    // "French" gives "francés".
    return language ? language->spanishName : name;
}

const QString& commonKeys()
{
    static const QString keys = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,.?!'-");
    return keys;
}

// For Italian this gives the 42 common keys (26 letters, 10 digits and 6 marks) followed by
// "ÀÈÌÒÙ".
QString keyboardLetters(const TargetLanguage& language) { return commonKeys() + language.ownLetters; }

bool isSpecialCharacter(char32_t c)
{
    // QChar::toUpper maps one code point to one code point, so "ñ" becomes "Ñ", while "ß" stays
    // "ß" and is still found among German's letters.
    const char32_t upper = QChar::toUpper(c);
    const QString letter = QString::fromUcs4(&upper, 1);
    // Searches every language, not only the running edition's. No language's own letters include a
    // common key such as "A" or "?", so those return false.
    for (const TargetLanguage& language : targetLanguages())
        if (language.ownLetters.contains(letter)) return true;
    return false;
}

}  // namespace edition
