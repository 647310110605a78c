/*
 * Checks how saved score rows become list text: scoreCell formats one row's score according to its
 * variant, and scoreListItems numbers the rows in order, formats dates by the locale and selects
 * the row whose id equals the outcome's newRowId.
 */
#include "activities/framework/windows/ScoreList.h"

#include <gtest/gtest.h>

using activity::ScoreVariant;

namespace {

scores::ScoreRow row(std::int64_t id, const QString& name, std::optional<std::int64_t> number,
                     std::optional<QString> time = std::nullopt)
{
    // Date, time and the last two fields are fixed, so only the id, name, number and time vary
    // between rows.
    return scores::ScoreRow{id, name, number, time, "2024-03-04", "10:05:09", "Colours", "Jumbler"};
}

}  // namespace

TEST(ScoreList, ScoreCellsFollowTheVariant)
{
    EXPECT_EQ(activity::scoreCell(row(1, "A", 35), ScoreVariant::Number, " points"), "35 points");
    EXPECT_EQ(activity::scoreCell(row(1, "A", 80), ScoreVariant::Number, "%"), "80%");
    EXPECT_EQ(activity::scoreCell(row(1, "A", 40000), ScoreVariant::Number, ""), "40000");  // no 16-bit limit
    // A Time row shows its time string, and the suffix is dropped.
    EXPECT_EQ(activity::scoreCell(row(1, "A", std::nullopt, "00:04:10"), ScoreVariant::Time, "ignored"), "00:04:10");
    // A Number row with no number gives an empty cell, not just the suffix.
    EXPECT_EQ(activity::scoreCell(row(1, "A", std::nullopt), ScoreVariant::Number, "%"), "");
}

TEST(ScoreList, ItemsAreNumberedInOrderAndOnlyTheNewRowIsSelected)
{
    scores::SaveOutcome outcome;
    outcome.rows = {row(7, "Ana Diaz", 50), row(40000, "Bo, Lee", 35), row(3, "Cy", 20)};
    outcome.newRowId = 40000;  // keys past 16 bits still select the new row
    const QLocale c(QLocale::C);
    const auto items = activity::scoreListItems(outcome, ScoreVariant::Number, " pts", c);
    ASSERT_EQ(items.size(), 3u);
    // Position counts from 1 in row order and does not use the row id, which is 7 here.
    EXPECT_EQ(items[0].position, "1");
    EXPECT_EQ(items[1], (activity::ScoreListItem{"2", "Bo, Lee", "35 pts", c.toString(QDate(2024, 3, 4), QLocale::ShortFormat),
                                                  "10:05:09", true}));
    EXPECT_FALSE(items[0].selected);
    EXPECT_FALSE(items[2].selected);

    outcome.newRowId.reset();  // not kept: nothing selected
    for (const auto& item : activity::scoreListItems(outcome, ScoreVariant::Number, "", c)) EXPECT_FALSE(item.selected);
}

// A Spanish system's long time format names the zone in brackets: the list shows
// the time alone, as it does under any locale.
TEST(ScoreList, ASpanishLocaleShowsTheTimeWithoutBrackets)
{
    scores::SaveOutcome outcome;
    outcome.rows = {row(1, "Ana", 50)};
    const auto items = activity::scoreListItems(outcome, ScoreVariant::Number, "", QLocale("es_ES"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].time, "10:05:09");
    // The short date follows the locale, so 4 March 2024 becomes day/month/two-digit year.
    EXPECT_EQ(items[0].date, "4/3/24");
}
