/*
 * Defines the one process-wide MainState and copies an edition's product title, languages and
 * language code into it.
 */
#include "main/core/startup/ModMain.h"

namespace startup {

MainState modMain;

void MainState::applyEdition(const edition::Edition& edition)
{
    gProductTitle = edition.productTitle;
    gInterfaceLanguage = edition.interfaceLanguage;
    gTargetLanguage = edition.targetLanguage;
    gLanguageCode = edition.languageCode;
}

}  // namespace startup
