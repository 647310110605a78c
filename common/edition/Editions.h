#pragma once

// The editions of the suite: what the program code built into the main program
// selects, and the letters of each language an edition teaches. The main
// program, the content builder and the activities all read them from here, so
// a new edition is one row of the table (and a new language one row of the
// languages).
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace edition {

// The language of an interface: the caption column every caption table has,
// the study list's line 4 and the suite's own translation in force.
enum class InterfaceLanguage { English, Spanish };

// "English" or "Spanish": the caption column and the study list's spelling.
QString interfaceLanguageName(InterfaceLanguage language);

// The interface language of this name (exact case); none for any other text.
std::optional<InterfaceLanguage> findInterfaceLanguage(const QString& name);

// The language of the translations an interface installs (Qt's and the suite's own).
QLocale::Language localeLanguage(InterfaceLanguage language);

// A language an edition teaches, named as the study list names it.
struct TargetLanguage {
    QString name;          // "French"; also the type of its spoken letters
    QString ownLetters;    // capitals beyond the common keys, in keyboard order
    QString specialKeys;   // the written quiz's character buttons, in order
    QString spanishName;   // "francés": how a Spanish interface names it mid-sentence
};

struct Edition {
    QString programCode;        // "dvl" and three lower-case letters
    QString productTitle;
    InterfaceLanguage interfaceLanguage = InterfaceLanguage::English;
    QString targetLanguage;     // the name of one of targetLanguages()
    QString languageCode;       // three-letter extension of the subject stores
    int logoIndex = 0;          // 1-based entry of the edition logos
};

// Every edition, in the order of the edition logos.
const std::vector<Edition>& editions();

// The program codes of editions(), in the same order.
const QStringList& programCodes();

// The row whose program code matches exactly (letter case counts); none for an unknown code.
std::optional<Edition> findEdition(const QString& programCode);

// Every language an edition teaches.
const std::vector<TargetLanguage>& targetLanguages();

// The language of this name (exact match); none for a name no edition teaches.
std::optional<TargetLanguage> findTargetLanguage(const QString& name);

// How an interface names a language: the Spanish name in a Spanish interface,
// the name itself in an English one (and for a language no edition teaches).
QString languageName(const QString& name, InterfaceLanguage interfaceLanguage);

// The keys every keyboard starts with: A to Z, the digits and ",.?!'-".
const QString& commonKeys();

// A language's on-screen keyboard: the common keys, then its own letters.
QString keyboardLetters(const TargetLanguage& language);

// True when the upper case of c is one of the letters some language has beyond
// the common keys (accented letters, "Ñ", "ß", "Œ", "¿", "€" ...). Upper-cased
// one character at a time, so "ß" stays "ß".
bool isSpecialCharacter(char32_t c);

}  // namespace edition
