#include "activities/drills/10askround/rules/SpecialKeys.h"

#include "common/edition/Editions.h"

#include <gtest/gtest.h>

using namespace askround;

// Every edition's quiz has buttons, those of the language its study lists name:
// both French courses get the French ones, whatever their interface language.
TEST(SpecialKeys, EveryEditionGetsTheButtonsOfItsTargetLanguage)
{
    for (const edition::Edition& row : edition::editions()) {
        SCOPED_TRACE(row.programCode.toStdString());
        const QStringList buttons = specialCharacters(row.targetLanguage);
        EXPECT_FALSE(buttons.isEmpty());
        EXPECT_EQ(buttons.join(""), edition::findTargetLanguage(row.targetLanguage)->specialKeys);
        for (const QString& button : buttons) EXPECT_EQ(button.size(), 1) << button.toStdString();
    }
    EXPECT_EQ(specialCharacters(edition::findEdition("dvlfra")->targetLanguage).join(""),
              QString::fromUtf8("ÀÁÂÄÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜÇ"));
    for (const char* unknown : {"Klingon", "french", ""})
        EXPECT_TRUE(specialCharacters(unknown).isEmpty()) << unknown;
}

TEST(SpecialKeys, CapsLockSetsTheLetterCaseOfEveryButton)
{
    const QStringList spanish = specialCharacters("Spanish");
    EXPECT_EQ(casedCharacters(spanish, false).join(""), QString::fromUtf8("áéíóúñ¿¡ü"));
    EXPECT_EQ(casedCharacters(casedCharacters(spanish, false), true), spanish);
    // ß has no one-character capital, so it stays one character either way.
    EXPECT_EQ(casedCharacters(specialCharacters("German"), true).join(""), QString::fromUtf8("ÄÅÆÐËÖØßÞÜ"));
    EXPECT_EQ(casedCharacters(specialCharacters("German"), false).join(""), QString::fromUtf8("äåæðëöøßþü"));
}
