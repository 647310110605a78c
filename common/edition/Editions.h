#pragma once

// The editions of the suite: what the program code built into the main program
// selects, and the letters of each language an edition teaches. The main
// program, the content builder and the activities all read them from here, so
// a new edition is one row of the table (and a new language one row of the
// languages).
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace edition {

// A language an edition teaches, named as the study list names it.
struct TargetLanguage {
    QString name;          // "French"; also the type of its spoken letters
    QString ownLetters;    // capitals beyond the common keys, in keyboard order
    QString specialKeys;   // the written quiz's character buttons, in order
};

struct Edition {
    QString programCode;        // "dvl" and three lower-case letters
    QString productTitle;
    QString interfaceLanguage;  // the caption column: "English" or "Spanish"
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

// The keys every keyboard starts with: A to Z, the digits and ",.?!'-".
const QString& commonKeys();

// A language's on-screen keyboard: the common keys, then its own letters.
QString keyboardLetters(const TargetLanguage& language);

// True when the upper case of c is one of the letters some language has beyond
// the common keys (accented letters, "Ñ", "ß", "Œ", "¿", "€" ...). Upper-cased
// one character at a time, so "ß" stays "ß".
bool isSpecialCharacter(char32_t c);

}  // namespace edition
