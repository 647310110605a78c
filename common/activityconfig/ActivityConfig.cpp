/*
 * Reads an activity's configuration store. readCaptions returns every row of one
 * interface-language column of tblCaptions, and readButtonPictures the first two rows of that
 * language's "b"-prefixed column of tblImages. Both check the language against the schema's
 * caption columns before any SQL is built, open the store read-only, and turn store failures into
 * a ConfigError with a readable description. configStoreName gives the store's file name for a
 * program.
 */
#include "common/activityconfig/ActivityConfig.h"
#include "platform/store/Store.h"
#include "platform/text/Excerpt.h"
#include "common/schema/Schema.h"

#include <QCoreApplication>

namespace activityconfig {

namespace {

// The column is chosen from a fixed list, never taken from the caller's text.
QString columnFor(const QString& language, const QString& prefix)
{
    // The language text becomes a column name inside the SQL, so anything the schema does not list
    // is refused here; the message quotes it through excerpt, which the tests require to stay
    // under 400 characters for a million-letter value.
    if (!schema::isCaptionColumn(language)) {
        throw ConfigError(QStringLiteral("\"%1\" is not an interface language").arg(platform::text::excerpt(language)));
    }
    return prefix + language;
}

platform::Store openStore(const QString& storePath)
{
    try {
        return platform::Store::open(storePath, platform::OpenMode::ReadOnly);
    } catch (const platform::StoreException& error) {
        // The store layer's message names the file and what is wrong with it.
        throw ConfigError(error.text());
    }
}

std::vector<platform::Row> queryStore(const platform::Store& store, const QString& sql)
{
    try {
        return store.query(sql);
    } catch (const platform::StoreException& error) {
        // Covers query failures, such as a store without tblCaptions, and names the store's path.
        throw ConfigError(QCoreApplication::translate("Activity", "The configuration store %1 cannot be read: %2")
                              .arg(store.path(), error.text()));
    }
}

}  // namespace

ConfigError::ConfigError(const QString& description) : std::runtime_error(description.toStdString()) {}

QString configStoreName(const QString& program)
{
    return program + QStringLiteral(".cfg");
}

Captions readCaptions(const QString& storePath, const QString& interfaceLanguage, int lastRow)
{
    const QString column = columnFor(interfaceLanguage, {});
    const platform::Store store = openStore(storePath);
    // ORDER BY rowid returns the captions in the order the store holds them, so caption k is the
    // k-th row.
    const auto rows = queryStore(store, QStringLiteral("SELECT %1 FROM tblCaptions ORDER BY rowid").arg(column));
    if (rows.empty()) {
        throw ConfigError(QCoreApplication::translate("Activity", "The configuration store %1 holds no captions").arg(storePath));
    }
    // A row the program reads must be there: a missing one would show as a blank button.
    if (rows.size() < static_cast<std::size_t>(lastRow)) {
        const QString held = rows.size() == 1 ? QCoreApplication::translate("Activity", "1 row")
                                              : QCoreApplication::translate("Activity", "%1 rows").arg(rows.size());
        throw ConfigError(QCoreApplication::translate("Activity", "Caption row %1 of %2 is missing: the store holds %3")
                              .arg(rows.size() + 1)
                              .arg(storePath, held));
    }
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& row : rows) {
        const platform::Value& cell = row.at(0);
        // A NULL cell fails the whole load instead of giving a blank caption, while an empty text
        // is kept as an empty caption.
        if (cell.isNull()) {
            throw ConfigError(QCoreApplication::translate("Activity", "Caption row %1 of %2 has no text")
                                  .arg(texts.size() + 1)
                                  .arg(storePath));
        }
        texts.append(cell.toText());
    }
    return Captions(std::move(texts));
}

ButtonPictures readButtonPictures(const QString& storePath, const QString& interfaceLanguage)
{
    const QString column = columnFor(interfaceLanguage, QStringLiteral("b"));
    const platform::Store store = openStore(storePath);
    const auto rows = queryStore(store, QStringLiteral("SELECT %1 FROM tblImages ORDER BY rowid LIMIT 2").arg(column));
    auto picture = [&](std::size_t index, const char* which) {
        // A missing row or an empty picture both count as no picture; because of LIMIT 2, a third
        // row is never read.
        if (rows.size() <= index || rows[index].at(0).toBlob().isEmpty()) {
            throw ConfigError(QStringLiteral("The configuration store %1 has no %2 %3 picture")
                                  .arg(storePath, interfaceLanguage, QLatin1String(which)));
        }
        return rows[index].at(0).toBlob();
    };
    return ButtonPictures{picture(0, "normal"), picture(1, "highlighted")};
}

}  // namespace activityconfig
