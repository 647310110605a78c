/*
 * Works out which caption rows the main program reads and checks that a caption table holds
 * English and Spanish text for each of them.
 */
#include "RequiredCaptions.h"

#include "ContentError.h"

#include <QStringList>

namespace contentbuilder {

const std::vector<int>& mainProgramCaptionRows()
{
    // Built once on the first call: every row from 1 to caption::LastRow that caption::isRead
    // marks.
    static const std::vector<int> rows = [] {
        std::vector<int> read;
        for (int row = 1; row <= caption::LastRow; ++row)
            if (caption::isRead(static_cast<caption::Row>(row))) read.push_back(row);
        return read;
    }();
    return rows;
}

void checkMainProgramCaptions(const CaptionTable& table)
{
    QStringList problems;
    for (const int number : mainProgramCaptionRows()) {
        // A row past the end of the table is reported and not read; every problem is gathered so
        // one error names them all.
        if (number > table.rowCount()) {
            problems << "row " + QString::number(number) + " is missing";
            continue;
        }
        const CaptionRow& row = table.row(number);
        // Text of blanks only counts as empty.
        for (const Language language : {Language::English, Language::Spanish})
            if (row.text(language).trimmed().isEmpty())
                problems << "row " + QString::number(number) + " has no " + columnName(language) + " text";
    }
    if (!problems.isEmpty())
        throw ContentError(table.source, "the main program reads these caption rows, which must not be empty: " +
                                             problems.join("; "));
}

}  // namespace contentbuilder
