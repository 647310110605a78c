#pragma once

// The buttons that type the target language's special characters into the
// written quiz, one per character, shown in the letter case that Caps Lock
// gives the keyboard.
#include <QString>
#include <QStringList>

namespace askround {

// The buttons, in order, for the language being learnt (the study list's target
// language); none for a language no edition teaches.
QStringList specialCharacters(const QString& targetLanguage);

// The button texts as the keyboard would type them: upper case with Caps Lock
// on, lower case otherwise, one character at a time ("¿" stays "¿").
QStringList casedCharacters(const QStringList& characters, bool capsLockOn);

}  // namespace askround
