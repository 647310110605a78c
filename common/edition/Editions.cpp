#include "common/edition/Editions.h"

#include <QChar>

namespace edition {

const std::vector<Edition>& editions()
{
    static const std::vector<Edition> table{
        {"dvlspa", "Dravolin Spanish", "English", "Spanish", "spa", 1},
        {"dvlfre", "Dravolin French", "English", "French", "fre", 2},
        {"dvlger", "Dravolin German", "English", "German", "ger", 3},
        {"dvlita", "Dravolin Italian", "English", "Italian", "ita", 4},
        {"dvleng", "Dravolin Inglés", "Spanish", "English", "eng", 5},
        {"dvlfra", "Dravolin Francés", "Spanish", "French", "fra", 6},
        {"dvlale", "Dravolin Alemán", "Spanish", "German", "ale", 7},
        {"dvlito", "Dravolin Italiano", "Spanish", "Italian", "ito", 8},
    };
    return table;
}

const QStringList& programCodes()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const Edition& row : editions()) list << row.programCode;
        return list;
    }();
    return codes;
}

std::optional<Edition> findEdition(const QString& programCode)
{
    for (const Edition& row : editions())
        if (row.programCode == programCode) return row;
    return std::nullopt;
}

const std::vector<TargetLanguage>& targetLanguages()
{
    // Letters a keyboard has that its quiz buttons lack ("Œ", "€", "Ÿ") are typed
    // on the learner's own keyboard there.
    static const std::vector<TargetLanguage> languages{
        {"English", "", ".?!'-"},
        {"Spanish", "ÁÉÍÓÚÑ¿¡Ü", "ÁÉÍÓÚÑ¿¡Ü"},
        {"French", "ÀÁÂÄÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜÇŒ€", "ÀÁÂÄÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜÇ"},
        {"German", "ÄÅÆÐËÖØßÞÜŸ", "ÄÅÆÐËÖØßÞÜ"},
        {"Italian", "ÀÈÌÒÙ", "ÀÈÌÒÙ"},
    };
    return languages;
}

std::optional<TargetLanguage> findTargetLanguage(const QString& name)
{
    for (const TargetLanguage& language : targetLanguages())
        if (language.name == name) return language;
    return std::nullopt;
}

const QString& commonKeys()
{
    static const QString keys = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,.?!'-");
    return keys;
}

QString keyboardLetters(const TargetLanguage& language) { return commonKeys() + language.ownLetters; }

bool isSpecialCharacter(char32_t c)
{
    const char32_t upper = QChar::toUpper(c);
    const QString letter = QString::fromUcs4(&upper, 1);
    for (const TargetLanguage& language : targetLanguages())
        if (language.ownLetters.contains(letter)) return true;
    return false;
}

}  // namespace edition
