// The alphabets of the editions, the on-screen keyboard's rows and the keys of
// the keyboard.
#include "activities/drills/15letterbee/rules/LetterKeys.h"
#include "activities/drills/15letterbee/rules/LetterbeeLayout.h"
#include "common/edition/Editions.h"

#include <QList>

#include <gtest/gtest.h>

using namespace letterbee;

TEST(LetterKeys, EveryEditionSpellsOnTheKeyboardOfItsTargetLanguage)
{
    for (const edition::Edition& row : edition::editions()) {
        const auto language = edition::findTargetLanguage(row.targetLanguage);
        ASSERT_TRUE(language) << row.programCode.toStdString();
        EXPECT_EQ(alphabetFor(row.targetLanguage), edition::keyboardLetters(*language)) << row.programCode.toStdString();
    }
    EXPECT_EQ(alphabetFor(edition::findEdition("dvlfra")->targetLanguage), alphabetFor("French"));
    EXPECT_TRUE(alphabetFor("French").endsWith(QString::fromUtf8("ÇŒ€")));
    // English has no letters beyond the common keys; a language no edition teaches gets the same.
    EXPECT_EQ(alphabetFor("English"), edition::commonKeys());
    EXPECT_EQ(alphabetFor("Klingon"), edition::commonKeys());
}

TEST(LetterKeys, TheKeyboardHasSixteenKeysARow)
{
    // Key 1 stands one step right of the hidden key 0; key 17 under key 1.
    EXPECT_EQ(keyPosition(1), QPoint(210, 4845));
    EXPECT_EQ(keyPosition(16), QPoint(210 + 15 * 720, 4845));
    EXPECT_EQ(keyPosition(17), QPoint(210, 4845 + 720));
    EXPECT_EQ(keyPosition(47), QPoint(210 + 14 * 720, 4845 + 2 * 720));  // the last Italian key: rows 16, 16, 15

    // The rows of each edition: the last key's row and column.
    const std::vector<std::pair<QString, QPoint>> lastKeys = {
        {"English", {210 + 9 * 720, 4845 + 2 * 720}},   // 42 keys: 16, 16, 10
        {"Spanish", {210 + 2 * 720, 4845 + 3 * 720}},   // 51 keys: 16, 16, 16, 3
        {"French", {210 + 0 * 720, 4845 + 4 * 720}},   // 65 keys: 16, 16, 16, 16, 1
        {"German", {210 + 4 * 720, 4845 + 3 * 720}},   // 53 keys: 16, 16, 16, 5
    };
    for (const auto& [language, last] : lastKeys)
        EXPECT_EQ(keyPosition(static_cast<int>(alphabetFor(language).toUcs4().size())), last) << language.toStdString();
}

TEST(LetterKeys, KeysOfTheKeyboardEnterUpperCaseLettersAndAFewMarks)
{
    const std::vector<std::pair<int, QString>> entered = {
        {Qt::Key_A, "A"}, {Qt::Key_Z, "Z"}, {Qt::Key_0, "0"}, {Qt::Key_7, "7"},
        {Qt::Key_1, "!"}, {Qt::Key_Exclam, "!"}, {Qt::Key_Comma, ","}, {Qt::Key_Period, "."},
        {Qt::Key_Slash, "?"}, {Qt::Key_Question, "?"}, {Qt::Key_Apostrophe, "'"},
    };
    for (const auto& [key, letter] : entered)
        EXPECT_EQ(letterForKey(key), letter) << key;
    for (const int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_CapsLock, Qt::Key_Meta, Qt::Key_Left,
                          Qt::Key_F1, Qt::Key_Space, Qt::Key_Return, Qt::Key_Eacute})
        EXPECT_EQ(letterForKey(key), std::nullopt) << key;
}

TEST(LetterKeys, UpperCaseKeepsEveryCharacter)
{
    EXPECT_EQ(upperCase("straße"), "STRAßE");
    EXPECT_EQ(upperCase("œuf à ñ"), "ŒUF À Ñ");
}
