/*
 * Loads the interface texts from the template store's caption table into a table addressed from 1.
 * It then checks that every row the program reads is present and not blank. Get_Captions builds
 * the table, and checkRowsRead vets its result, throwing with the number of the first failing row.
 * Before any SQL is built, the language is checked against the two caption columns.
 */
#include "main/core/startup/CaptionTable.h"

#include "platform/store/Store.h"
#include "common/schema/Schema.h"

#include <QCoreApplication>

#include <stdexcept>

namespace startup {

CaptionTable::CaptionTable(std::vector<QString> rows) : rows_(std::move(rows)) {}

QString CaptionTable::operator[](caption::Row row) const
{
    // Rows count from 1: row 3 reads rows_[2]; 0, negatives and anything past rowCount() give an
    // empty text.
    if (row < 1 || row > rowCount()) return {};
    return rows_[static_cast<std::size_t>(row - 1)];
}

CaptionTable Get_Captions(const QString& templatePath, const QString& interfaceLanguage)
{
    // The column name goes into the SQL text, so it must be one of the two known ones.
    if (!schema::isCaptionColumn(interfaceLanguage))
        throw platform::StoreException(platform::StoreError::Other,
                                       QString("\"%1\" is not a caption column (English or Spanish).")
                                           .arg(interfaceLanguage));
    const platform::Store store = platform::Store::open(templatePath, platform::OpenMode::ReadOnly);
    std::vector<QString> rows;
    // ORDER BY rowid ties row numbers to the store's row order, so row k is the k-th stored
    // caption.
    for (const platform::Row& row :
         store.query("SELECT " + interfaceLanguage + " FROM tblCaptions ORDER BY rowid"))
        rows.push_back(row.at(0).toText());
    return CaptionTable(std::move(rows));
}

void checkRowsRead(const CaptionTable& table)
{
    if (table.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("Lessondesk", "The table of interface texts is empty.").toStdString());
    // A row the program reads must hold a text: a missing one would show as a blank button.
    for (int row = 1; row <= caption::LastRow; ++row) {
        if (!caption::isRead(static_cast<caption::Row>(row))) continue;
        QString problem;
        // A short table: one row gets singular wording, otherwise the count is given, as in "the
        // table holds 7 rows."
        if (row > table.rowCount())
            problem = table.rowCount() == 1
                          ? QCoreApplication::translate("Lessondesk", "the table holds 1 row.")
                          : QCoreApplication::translate("Lessondesk", "the table holds %1 rows.").arg(table.rowCount());
        else if (table[static_cast<caption::Row>(row)].trimmed().isEmpty())
            problem = QCoreApplication::translate("Lessondesk", "its row holds no text.");
        if (!problem.isEmpty())
            throw std::runtime_error(QCoreApplication::translate("Lessondesk", "Interface text %1 is missing: %2")
                                         .arg(row)
                                         .arg(problem)
                                         .toStdString());
    }
}

}  // namespace startup
