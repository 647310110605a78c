// What a row of the edition table must hold for the programs to work: codes the
// stores, settings and tips can name, a caption column, a language whose letters
// make sensible keyboards.
#include "common/edition/Editions.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace edition;

namespace {

// Splits the text by UCS-4 code point, so a letter outside the basic plane counts as one key
// rather than two UTF-16 units.
QStringList characters(const QString& text)
{
    QStringList list;
    for (const char32_t c : text.toUcs4()) list << QString::fromUcs4(&c, 1);
    return list;
}

template <typename Value>
bool allDifferent(const QList<Value>& values)
{
    // Any duplicate makes the set smaller than the list: {"a", "b", "a"} gives a set of 2 against
    // a list of 3.
    return QSet<Value>(values.begin(), values.end()).size() == values.size();
}

}  // namespace

TEST(Editions, CodesExtensionsTitlesAndLogosAreWellFormedAndUnique)
{
    // Both patterns are anchored, so a longer code such as "dvlfrex" or an upper-case extension
    // fails to match.
    const QRegularExpression code("^dvl[a-z]{3}$");
    const QRegularExpression extension("^[a-z]{3}$");
    QStringList extensions, titles;
    QList<int> logos;
    for (const Edition& row : editions()) {
        // Tags every failure inside the loop with the row's program code.
        SCOPED_TRACE(row.programCode.toStdString());
        EXPECT_TRUE(code.match(row.programCode).hasMatch());
        EXPECT_TRUE(extension.match(row.languageCode).hasMatch());
        EXPECT_FALSE(row.productTitle.isEmpty());
        // Logo indices are 1-based, so the Edition default of 0 fails here.
        EXPECT_GE(row.logoIndex, 1);
        extensions << row.languageCode;
        titles << row.productTitle;
        logos << row.logoIndex;
    }
    EXPECT_TRUE(allDifferent(programCodes()));
    EXPECT_TRUE(allDifferent(extensions));
    EXPECT_TRUE(allDifferent(titles));
    EXPECT_TRUE(allDifferent(logos));
    // ASSERT ends the test when the sizes differ, which keeps both indexings in the loop below in
    // range.
    ASSERT_EQ(programCodes().size(), static_cast<qsizetype>(editions().size()));
    for (std::size_t i = 0; i < editions().size(); ++i)
        EXPECT_EQ(programCodes()[static_cast<qsizetype>(i)], editions()[i].programCode);
}

TEST(Editions, EveryEditionHasACaptionColumnAndATaughtLanguage)
{
    QSet<QString> taught;
    for (const Edition& row : editions()) {
        SCOPED_TRACE(row.programCode.toStdString());
        // The name of each row's interface language must look up to that same value again.
        EXPECT_EQ(findInterfaceLanguage(interfaceLanguageName(row.interfaceLanguage)), row.interfaceLanguage);
        const auto language = findTargetLanguage(row.targetLanguage);
        // ASSERT returns on a missing language, so the dereference below never reaches an empty
        // optional.
        ASSERT_TRUE(language);
        EXPECT_EQ(language->name, row.targetLanguage);
        taught << row.targetLanguage;
    }
    // A language no edition teaches is a leftover.
    for (const TargetLanguage& language : targetLanguages())
        EXPECT_TRUE(taught.contains(language.name)) << language.name.toStdString();
}

// A learner reads every language's name in the interface language: the
// interface languages themselves and every language an edition teaches.
TEST(Editions, EveryLanguageIsNamedInBothInterfaceLanguages)
{
    for (const Edition& row : editions()) {
        SCOPED_TRACE(row.programCode.toStdString());
        EXPECT_EQ(languageName(row.targetLanguage, InterfaceLanguage::English), row.targetLanguage);
        const QString spanish = languageName(row.targetLanguage, InterfaceLanguage::Spanish);
        EXPECT_FALSE(spanish.isEmpty());
        EXPECT_NE(spanish, row.targetLanguage);
        // A name used mid-sentence must already be in lower case: "francés" passes, while
        // "Francés" would fail.
        EXPECT_EQ(spanish, spanish.toLower()) << "named mid-sentence";
        const QString interfaceName = interfaceLanguageName(row.interfaceLanguage);
        // The interface language's own name must have a Spanish form too. "English" and "Spanish"
        // are therefore rows of targetLanguages(), not only caption columns.
        EXPECT_NE(languageName(interfaceName, InterfaceLanguage::Spanish), interfaceName);
    }
    EXPECT_EQ(languageName("French", InterfaceLanguage::Spanish), "francés");
    EXPECT_EQ(languageName("Klingon", InterfaceLanguage::Spanish), "Klingon");
}

TEST(Editions, OnlyTheExactCodeFindsItsRow)
{
    for (const Edition& row : editions()) {
        const auto found = findEdition(row.programCode);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->productTitle, row.productTitle);
    }
    // Upper case, a trailing blank and the empty string each miss, which shows that findEdition
    // does no normalising.
    for (const char* code : {"dvlxyz", "DVLFRE", "dvlfre ", ""})
        EXPECT_FALSE(findEdition(code)) << code;
    for (const char* name : {"french", "French ", "Klingon", ""})
        EXPECT_FALSE(findTargetLanguage(name)) << name;
    // "French" is a taught language but not an interface language, so it must not be found here.
    for (const char* name : {"english", "Spanish ", "Español", "French", ""})
        EXPECT_FALSE(findInterfaceLanguage(name)) << name;
}

TEST(Editions, TheBuildSettingsNameTheSameEditions)
{
    // Both build macros are comma-separated lists. QStringList equality compares element by
    // element, so the order must match the table's.
    EXPECT_EQ(programCodes(), QString(DVL_BUILD_PROGRAM_CODES).split(','));
    QStringList spanishInterface;
    for (const Edition& row : editions())
        if (row.interfaceLanguage == InterfaceLanguage::Spanish) spanishInterface << row.programCode;
    EXPECT_EQ(spanishInterface, QString(DVL_BUILD_SPANISH_INTERFACE_CODES).split(','));
}

TEST(Editions, EachKeyboardHasEveryKeyOnceInCapitals)
{
    for (const TargetLanguage& language : targetLanguages()) {
        SCOPED_TRACE(language.name.toStdString());
        // Keys are compared per code point, so a letter repeated between the common keys and the
        // own letters fails allDifferent.
        const QStringList keys = characters(keyboardLetters(language));
        EXPECT_TRUE(allDifferent(keys));
        EXPECT_TRUE(keyboardLetters(language).startsWith(commonKeys()));
        // A key is matched against phrase letters upper-cased one at a time ("ß" stays "ß").
        for (const char32_t c : keyboardLetters(language).toUcs4()) {
            // Each key must already be its own upper case, because a phrase letter is upper-cased
            // before it is looked up.
            EXPECT_EQ(QChar::toUpper(c), c) << static_cast<unsigned>(c);
            EXPECT_FALSE(QChar::isSpace(c));
        }
        // Every quiz button types a letter the language's keyboard has.
        const QStringList buttons = characters(language.specialKeys);
        // Buttons are checked against the whole keyboard, so English's "." and "?" pass through
        // the common keys.
        EXPECT_TRUE(allDifferent(buttons));
        for (const QString& button : buttons)
            EXPECT_TRUE(keys.contains(button)) << button.toStdString();
    }
}

TEST(Editions, SpecialCharactersAreTheLettersBeyondTheCommonKeys)
{
    for (const TargetLanguage& language : targetLanguages())
        for (const char32_t c : language.ownLetters.toUcs4()) {
            EXPECT_TRUE(isSpecialCharacter(c)) << static_cast<unsigned>(c);
            // The lower case of each own letter must count too, since isSpecialCharacter
            // upper-cases first. "ß" lower-cases to itself.
            EXPECT_TRUE(isSpecialCharacter(QChar::toLower(c))) << static_cast<unsigned>(c);
        }
    for (const char32_t c : commonKeys().toUcs4())
        EXPECT_FALSE(isSpecialCharacter(c)) << static_cast<unsigned>(c);
    // Found through their upper case, one character at a time.
    for (const char32_t c : {U'¿', U'¡', U'ñ', U'Ñ', U'é', U'œ', U'€', U'ß', U'ÿ', U'ç'})
        EXPECT_TRUE(isSpecialCharacter(c)) << static_cast<unsigned>(c);
    // "ý" upper-cases to "Ý", which no language lists, and "日" and "\0" have no case, so each of
    // these must be false.
    for (const char32_t c : {U'a', U'E', U'?', U'!', U'\'', U' ', U'-', U'ý', U'日', U'\0'})
        EXPECT_FALSE(isSpecialCharacter(c)) << static_cast<unsigned>(c);
}
