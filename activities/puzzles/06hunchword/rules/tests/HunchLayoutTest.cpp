/*
 * Checks the twip layout against worked places. It covers keyboard positions for each course
 * language's key count, word wrapping of tile places, and shrinking of long phrases to fit inside
 * the board. It also checks the corners and start colours of the lamp ring.
 */
#include "activities/puzzles/06hunchword/rules/HunchGame.h"
#include "activities/puzzles/06hunchword/rules/HunchLayout.h"
#include "common/edition/Editions.h"

#include <gtest/gtest.h>

using namespace hunchword;
using namespace hunchword::layout;

TEST(HunchLayout, KeyboardsGrowInRowsOfThirteen)
{
    struct Case {
        const char* language;
        int keys;
        int key;
        QPoint place;
    };
    // Each last key follows the 13-per-row rule. Spanish key 51 is row 4, column 12, at 775 + 12 *
    // 510 = 6895 and 5865 + 3 * 520 = 7425; English key 42 is row 4, column 3, at 2305.
    for (const Case& c : {Case{"French", 65, 1, {1285, 5865}}, Case{"French", 65, 13, {7405, 5865}},
                          Case{"French", 65, 14, {1285, 6385}}, Case{"French", 65, 65, {7405, 7945}},
                          Case{"Spanish", 51, 51, {6895, 7425}}, Case{"English", 42, 42, {2305, 7425}},
                          Case{"German", 53, 53, {1285, 7945}}, Case{"Italian", 47, 47, {4855, 7425}}}) {
        const QStringList alphabet = courseAlphabet(c.language);
        ASSERT_EQ(alphabet.size(), c.keys) << c.language;
        EXPECT_EQ(keyRect(c.key), QRect(c.place, QSize(525, 525))) << c.language << " key " << c.key;
    }
    EXPECT_EQ(courseAlphabet("French").last(), QString::fromUtf8("€"));
    // A Spanish-interface French course plays on the French keyboard.
    EXPECT_EQ(courseAlphabet(edition::findEdition("dvlfra")->targetLanguage), courseAlphabet("French"));
    // A language with no course keyboard has an empty alphabet.
    EXPECT_TRUE(courseAlphabet("Klingon").isEmpty());
}

TEST(HunchLayout, WordsKeepTogetherAndWrapBeforeTheBoardsEdge)
{
    const std::vector<QPoint> twoWords = tilePlaces("LE PAIN");
    // L is at 1530 and E 500 further on; E's step plus the 700 gap puts P at 2530 + 700 = 3230.
    const std::vector<QPoint> expected{{1530, 885}, {2030, 885}, {3230, 885}, {3730, 885}, {4230, 885}, {4730, 885}};
    EXPECT_EQ(twoWords, expected);

    // Fifteen letters would reach the edge: even a first word starts on the next line.
    const std::vector<QPoint> longWord = tilePlaces("ANTICONSTITUTIO");
    EXPECT_EQ(longWord.front(), QPoint(1530, 1485));
    EXPECT_EQ(tilePlaces("ANTICONSTITUTI").front(), QPoint(1530, 885));

    // A second word that does not fit goes below; two blanks leave a wider gap.
    const std::vector<QPoint> wrapped = tilePlaces("BONJOUR MADEMOISELLE");
    // BONJOUR leaves x at 1530 + 7 * 500 + 700 = 5730. MADEMOISELLE's test then reaches 5730 + 11
    // * 600 = 12330, so its first tile, index 7, wraps.
    EXPECT_EQ(wrapped[7], QPoint(1530, 1485));
    EXPECT_EQ(tilePlaces("A  B")[1], QPoint(1530 + 500 + 700 + 700, 885));
}

TEST(HunchLayout, EveryPhraseUpToSixtyFiveCharactersEndsInsideTheBoard)
{
    // A short phrase keeps the design tiles; a long one gets smaller tiles, never past the board.
    EXPECT_EQ(tileRects("LE PAIN").front(), kFirstTile);
    for (const QString& phrase :
         {QString(65, QLatin1Char('W')), QStringLiteral("ABCDEFGHI ABCDEFGHI ABCDEFGHI ABCDEFGHI ABCDEFGHI ABCDEFGHI ABCD"),
          QString::fromUtf8("JE VOUDRAIS RÉSERVER UNE CHAMBRE POUR DEUX PERSONNES CE WEEK-END.")}) {
        const std::vector<QRect> rects = tileRects(phrase);
        ASSERT_FALSE(rects.empty());
        for (const QRect& rect : rects) {
            EXPECT_TRUE(kBoard.contains(rect)) << phrase.toStdString();
            EXPECT_LE(rect.bottom() + 1, kTilesBottom) << phrase.toStdString();
            // No tile is narrower than half the design width, which is 225 twips.
            EXPECT_GE(rect.width(), kFirstTile.width() * kSmallestTilePercent / 100);
        }
    }
}

TEST(HunchLayout, LampsRingTheBoardClockwise)
{
    EXPECT_EQ(lampRect(0), QRect(1230, 585, 615, 105));
    EXPECT_EQ(lampRect(15), QRect(10230, 585, 615, 105));
    EXPECT_EQ(lampRect(16), QRect(10770, 585, 105, 615));
    EXPECT_EQ(lampRect(21), QRect(10770, 3555, 105, 735));
    EXPECT_EQ(lampRect(22), QRect(10230, 4185, 615, 105));
    EXPECT_EQ(lampRect(37), QRect(1230, 4185, 615, 105));
    EXPECT_EQ(lampRect(38), QRect(1230, 3585, 105, 615));
    // The ring closes: lamp 43 sits at the top of the left column, at the same corner as lamp 0.
    EXPECT_EQ(lampRect(43), QRect(1230, 585, 105, 615));
    EXPECT_EQ(lampStartColour(0), 0xFFFFFFu);
    // 10 mod 9 is 1, so lamp 10 starts like lamp 1.
    EXPECT_EQ(lampStartColour(10), 0xFF0000u);
    EXPECT_EQ(lampStartColour(8), 0x8080FFu);
}
