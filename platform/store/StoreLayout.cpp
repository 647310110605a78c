/*
 * Checks an open store against what a program expects of it. missingLayout asks the engine for the
 * columns of each listed table and reports the first table or column that is absent. damageFound
 * runs the engine's quick check and turns its first finding into text. Both only run queries.
 */
#include "platform/store/StoreLayout.h"

#include <QSet>

namespace platform {
namespace {

// Column names of a table, lower-cased.
QSet<QString> columnsOf(const Store& store, const QString& table)
{
    QSet<QString> names;
    for (const Row& row : store.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        names.insert(row[0].toText().toLower());
    return names;
}

}  // namespace

QString missingLayout(const Store& store, const std::vector<TableLayout>& layout)
{
    for (const TableLayout& table : layout) {
        const QSet<QString> present = columnsOf(store, table.table);
        if (present.isEmpty()) return QStringLiteral("the table %1").arg(table.table);
        for (const QString& column : table.columns)
            if (!present.contains(column.toLower()))
                return QStringLiteral("the column %1 of %2").arg(column, table.table);
    }
    return QString();
}

QString damageFound(const Store& store)
{
    // quick_check(1) stops after one finding; a sound store answers with the single row "ok".
    const std::vector<Row> findings = store.query(QStringLiteral("PRAGMA quick_check(1)"));
    // Getting no row at all is reported as a finding too, so it is never taken for a sound store.
    if (findings.empty()) return QStringLiteral("the store check gave no result");
    const QString first = findings.front()[0].toText();
    return first == QStringLiteral("ok") ? QString() : first;
}

}  // namespace platform
