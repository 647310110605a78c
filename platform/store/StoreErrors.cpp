#include "platform/store/StoreErrors.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <cstdio>

namespace platform {

QString storeErrorName(StoreError code)
{
    switch (code) {
    case StoreError::Busy: return QStringLiteral("busy");
    case StoreError::NotADatabase: return QStringLiteral("not a database");
    case StoreError::ReadOnly: return QStringLiteral("read-only");
    case StoreError::CannotOpen: return QStringLiteral("cannot open");
    case StoreError::IO: return QStringLiteral("disk error");
    case StoreError::Constraint: return QStringLiteral("constraint");
    case StoreError::Other: break;
    }
    return QStringLiteral("error");
}

StoreException::StoreException(StoreError code, const QString& message)
    : std::runtime_error(message.toStdString()), code_(code)
{
}

namespace detail {

StoreError storeErrorFromCode(int extendedCode)
{
    switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreError::Busy;
    // A damaged file is as unusable as one that never was a store: both are set
    // aside by the callers, never deleted.
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return StoreError::NotADatabase;
    case SQLITE_READONLY: return StoreError::ReadOnly;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return StoreError::CannotOpen;
    case SQLITE_IOERR:
    case SQLITE_FULL: return StoreError::IO;
    case SQLITE_CONSTRAINT: return StoreError::Constraint;
    default: return StoreError::Other;
    }
}

QString storeFailureWords(int resultCode)
{
    switch (resultCode & 0xff) {
    case SQLITE_NOTADB: return QCoreApplication::translate("Store", "the file is not a store of this program");
    case SQLITE_CORRUPT: return QCoreApplication::translate("Store", "the file is damaged");
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QCoreApplication::translate("Store", "the file cannot be reached; check that it is there and that you may read it");
    case SQLITE_READONLY: return QCoreApplication::translate("Store", "the file or its folder cannot be written");
    case SQLITE_FULL: return QCoreApplication::translate("Store", "the disk is full");
    case SQLITE_IOERR: return QCoreApplication::translate("Store", "the disk could not be read or written");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("Store", "another program is using the file; try again in a moment");
    default: return {};
    }
}

void throwStoreError(sqlite3* db, int resultCode, const QString& action, const QString& path, const QString& sql)
{
    const int extended = db ? sqlite3_extended_errcode(db) : resultCode;
    // The connection's code can be stale when the failing call set none of its own.
    const int code = (extended & 0xff) == (resultCode & 0xff) ? extended : resultCode;
    const QString engineText = db ? QString::fromUtf8(sqlite3_errmsg(db))
                                  : QString::fromUtf8(sqlite3_errstr(resultCode));
    const StoreError kind = storeErrorFromCode(code);
    const QString words = storeFailureWords(code);
    if (words.isEmpty())
        throw StoreException(kind, QStringLiteral("%1 \"%2\": %3").arg(action, path, engineText));
    // A busy store is tried again many times a second, and the engine's text adds
    // nothing to ours then; any other engine text is kept for whoever looks into it.
    if (kind != StoreError::Busy) {
        const QString detail = sql.isEmpty() ? engineText : QStringLiteral("%1 (%2)").arg(engineText, sql.simplified());
        std::fprintf(stderr, "store \"%s\": %s\n", qPrintable(path), qPrintable(detail));
    }
    const QString shownAction = sql.isEmpty() ? action : QCoreApplication::translate("Store", "Cannot use store");
    throw StoreException(kind, QStringLiteral("%1 \"%2\": %3").arg(shownAction, path, words));
}

}  // namespace detail
}  // namespace platform
