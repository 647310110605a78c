#pragma once

#include "main/core/startup/CaptionTable.h"
#include "common/edition/Editions.h"

#include <QString>

namespace startup {

// The main program's shared state: one instance per process (modMain below).
// Folder values end in "/".
struct MainState {
    QString gProgramCode;
    QString gProductTitle;
    edition::InterfaceLanguage gInterfaceLanguage = edition::InterfaceLanguage::English;
    QString gTargetLanguage;
    QString gLanguageCode;
    QString gDataDir;
    QString gInstalledSubjectsDir;
    QString gVirtualSubjectsDir;
    bool gSubjectsChanged = false;
    CaptionTable gCaptions;
    QString gUserName;
    int gPhraseCount = 0;

    // Copies the edition's product title, languages and subject extension.
    void applyEdition(const edition::Edition& edition);
    // The text column of every caption table read in the interface language.
    QString captionColumn() const { return edition::interfaceLanguageName(gInterfaceLanguage); }
};

extern MainState modMain;

}  // namespace startup
