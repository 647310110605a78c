#pragma once

#include "platform/store/Store.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

// A table a program reads, with the columns it reads by name.
struct TableLayout {
    QString table;
    QStringList columns;
};

// What the store lacks of `layout`, e.g. "the table tblUsers" or "the column
// tName of tblUsers"; "" when nothing. Columns are found ignoring case, as the
// store finds them. A zero-byte file opens as an empty store and lacks every table.
QString missingLayout(const Store& store, const std::vector<TableLayout>& layout);

// The store engine's first finding when it checks every page of the store (a file
// cut short, a damaged page); "" when the store is sound.
QString damageFound(const Store& store);

}  // namespace platform
