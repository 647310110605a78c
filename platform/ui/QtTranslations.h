#pragma once

#include <QString>

namespace platform::ui {

// Where Qt's own translation files are installed.
QString qtTranslationsFolder();

// Puts the interface texts that code words (Qt's own standard buttons and print
// dialog, and the suite's own tr() texts: errors of its stores, files and
// folders, accessible names) in the interface language: "Spanish" loads the
// suite's Spanish translation, built into the program, and Qt's Spanish
// translation from folder; "English" and any other value load neither, so the
// texts stay English whatever the system's locale. Installed widgets hear of a
// change through QEvent::LanguageChange. Asking again for the language in force
// changes nothing, another language replaces it. Returns false when Qt's
// translation file cannot be loaded; Qt's texts are then English, the suite's
// own still Spanish.
bool loadQtTranslations(const QString& interfaceLanguage, const QString& folder = qtTranslationsFolder());

}  // namespace platform::ui
