#pragma once

#include <QLocale>
#include <QString>

namespace platform::ui {

// Where Qt's own translation files are installed.
QString qtTranslationsFolder();

// Puts the interface texts that code words (Qt's own standard buttons and print
// dialog, and the suite's own texts marked with QCoreApplication::translate:
// errors of its stores, files and folders, accessible names) in the interface
// language: QLocale::Spanish loads the suite's Spanish translation, built into
// the program, and Qt's Spanish translation from folder; English and any other
// language load neither, so the texts stay English whatever the system's locale. Installed widgets hear of a
// change through QEvent::LanguageChange. Asking again for the language in force
// changes nothing, another language replaces it. Returns false when Qt's
// translation file cannot be loaded; Qt's texts are then English, the suite's
// own still Spanish.
bool loadQtTranslations(QLocale::Language interfaceLanguage, const QString& folder = qtTranslationsFolder());

// The Spanish of a text marked in context, read from the suite's own
// translation whether or not it is installed: for a text shown before the
// interface language is known. The source text itself when it has none.
QString spanishText(const char* context, const char* sourceText);

}  // namespace platform::ui
