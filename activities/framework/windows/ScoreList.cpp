/*
 * Turns a save outcome's kept rows into the five text cells of the score list: a position numbered
 * from one in row order, the name, the score cell, and the date and time formatted for the given
 * locale. Only a row whose id equals the outcome's newRowId is flagged as selected, so an outcome
 * with no newRowId selects nothing.
 */
#include "activities/framework/windows/ScoreList.h"

#include "platform/text/RegionalDateTime.h"

namespace activity {

QString scoreCell(const scores::ScoreRow& row, ScoreVariant variant, const QString& numberSuffix)
{
    // Times show as stored, without the suffix; a row with no text score gives an empty cell.
    if (variant == ScoreVariant::Time) return row.textScore.value_or(QString());
    if (!row.numberScore) return QString();
    return QString::number(*row.numberScore) + numberSuffix;
}

std::vector<ScoreListItem> scoreListItems(const scores::SaveOutcome& outcome, ScoreVariant variant,
                                          const QString& numberSuffix, const QLocale& locale)
{
    std::vector<ScoreListItem> items;
    items.reserve(outcome.rows.size());
    for (const scores::ScoreRow& row : outcome.rows) {
        // The size before the push gives a one-based position: the first row gets "1", the tenth
        // "10".
        items.push_back(ScoreListItem{QString::number(items.size() + 1), row.name,
                                      scoreCell(row, variant, numberSuffix), platform::text::regionalDate(row.date, locale),
                                      platform::text::regionalTime(row.time, locale),
                                      outcome.newRowId.has_value() && *outcome.newRowId == row.id});
    }
    return items;
}

}  // namespace activity
