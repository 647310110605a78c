/*
 * Reads a custom subject store: the groups in tblParents, and the phrases of one group in
 * tblPhrases, each in rowid order. Each function opens the store by path for that one call. A key
 * returned by readCustomGroups is the groupKey that readCustomPhrases filters on through fkParent.
 */
#include "main/core/subjects/CustomStoreReader.h"

#include "platform/store/Store.h"
#include "platform/text/Composed.h"

namespace subjects {

using platform::OpenMode;
using platform::Row;
using platform::Store;

std::vector<CustomGroup> readCustomGroups(const QString& storePath)
{
    // The store is opened read-write, yet the tests expect a missing path to throw
    // platform::StoreException and leave no file behind.
    const Store store = Store::open(storePath, OpenMode::ReadWrite);
    // Key and name are the first two columns, whatever the name column is called.
    const std::vector<Row> rows = store.query(QStringLiteral("SELECT * FROM tblParents ORDER BY rowid"));
    std::vector<CustomGroup> groups;
    groups.reserve(rows.size());
    // The columns are read by position, and a group name is taken as stored; unlike the phrase
    // texts, it is not passed through platform::text::composed.
    for (const Row& row : rows) groups.push_back({row.at(0).toInt(), row.at(1).toText()});
    return groups;
}

std::vector<CustomPhrase> readCustomPhrases(const QString& storePath, std::int64_t groupKey)
{
    const Store store = Store::open(storePath, OpenMode::ReadWrite);
    const std::vector<Row> rows = store.query(
        QStringLiteral("SELECT pkPhraseNo, fkParent, tfilename, nPhraseNo, tPhrase, tTranslation, "
                       "tTranslation2 FROM tblPhrases WHERE fkParent = ? ORDER BY rowid"),
        {groupKey});
    std::vector<CustomPhrase> phrases;
    phrases.reserve(rows.size());
    for (const Row& row : rows) {
        // Only the three texts go through platform::text::composed; the file name and numbers are
        // kept as read, and a NULL tTranslation2 comes back as "".
        phrases.push_back({row.at(QStringLiteral("pkPhraseNo")).toInt(),
                           row.at(QStringLiteral("fkParent")).toInt(),
                           row.at(QStringLiteral("tfilename")).toText(),
                           row.at(QStringLiteral("nPhraseNo")).toInt(),
                           platform::text::composed(row.at(QStringLiteral("tPhrase")).toText()),
                           platform::text::composed(row.at(QStringLiteral("tTranslation")).toText()),
                           platform::text::composed(row.at(QStringLiteral("tTranslation2")).toText())});
    }
    return phrases;
}

}  // namespace subjects
