/*
 * Adds, changes and lists users in the user store, using a Store opened anew inside each call.
 * Each write runs in an immediate transaction, so the write lock is held from the first read to
 * the commit and no other writer can slip in between; any password is hashed before the store is
 * opened. Each write then reads its row back through readUser, which throws when the row is gone,
 * and commits only after that read succeeds.
 */
#include "main/users/store/UserStore.h"

#include "main/users/store/PasswordHash.h"
#include "main/users/store/UserRows.h"
#include "platform/store/Store.h"

#include <QCoreApplication>

namespace users {
namespace {

using platform::Store;
using platform::StoreError;
using platform::StoreException;
using platform::Transaction;
using platform::TransactionKind;
using platform::Value;

// No password is kept as NULL; a hash otherwise.
Value storedPassword(const QString& hash) { return hash.isEmpty() ? Value() : Value(hash); }

// Hashed before the store is opened, so the write lock is never held meanwhile.
QString chosenHash(const ProfileForm& form)
{
    // Only PasswordChoice::New hashes; every other choice gives an empty hash, which
    // storedPassword turns into NULL.
    return form.passwordChoice == PasswordChoice::New ? hashPassword(form.password) : QString();
}

// Reads one user by key; an empty result throws StoreError::Other naming the key and the store
// path, so a user deleted meanwhile shows as an error, not as a default record.
UserRecord readUser(const Store& store, std::int64_t studentId)
{
    const auto rows = store.query(userSelect() + QStringLiteral(" WHERE pkStudentID = ?"),
                                  {studentId});
    if (rows.empty())
        throw StoreException(StoreError::Other,
                             QCoreApplication::translate("Lessondesk", "The user %1 is no longer in the user store \"%2\"")
                                 .arg(studentId)
                                 .arg(store.path()));
    return userFromRow(rows.front());
}

}  // namespace

UserStore::UserStore(QString path) : path_(std::move(path)) {}

std::vector<UserRecord> UserStore::listUsers() const
{
    const Store store = Store::open(path_, platform::OpenMode::ReadWrite);
    return readUsers(store);
}

AddedUser UserStore::addUser(const ProfileForm& form)
{
    const QString hash = chosenHash(form);
    Store store = Store::open(path_, platform::OpenMode::ReadWrite);
    Transaction transaction(store, TransactionKind::Immediate);
    // Checked inside the transaction and before the insert: an empty table means this insert makes
    // the first user, returned as firstUser.
    const bool firstUser = store.query(QStringLiteral("SELECT 1 FROM tblUsers LIMIT 1")).empty();
    store.execute(QStringLiteral("INSERT INTO tblUsers (tFirstname, tLastname, tPassword, nIcon) "
                                 "VALUES (?, ?, ?, ?)"),
                  {form.firstName.trimmed(), form.lastName.trimmed(), storedPassword(hash),
                   faceOrDefault(form.icon)});
    // lastInsertId gives the key of the row just inserted on this connection; reading it back
    // returns the record as stored, with trimmed names and the face from faceOrDefault.
    const UserRecord added = readUser(store, store.lastInsertId());
    transaction.commit();
    return {added, firstUser};
}

UserRecord UserStore::updateUser(std::int64_t studentId, const ProfileForm& form)
{
    // KeepStored leaves tPassword out of the UPDATE entirely; any other choice writes the hash or
    // NULL.
    const bool keepPassword = form.passwordChoice == PasswordChoice::KeepStored;
    const QString hash = chosenHash(form);
    Store store = Store::open(path_, platform::OpenMode::ReadWrite);
    Transaction transaction(store, TransactionKind::Immediate);
    // The record is not used: this read only makes a missing key throw before anything is written.
    readUser(store, studentId);
    QString sql = QStringLiteral("UPDATE tblUsers SET tFirstname = ?, tLastname = ?, nIcon = ?");
    platform::Params params{form.firstName.trimmed(), form.lastName.trimmed(),
                            faceOrDefault(form.icon)};
    // Parameters follow the placeholders in order: names and icon, then the optional password, and
    // the key last for the WHERE clause.
    if (!keepPassword) {
        sql += QStringLiteral(", tPassword = ?");
        params.push_back(storedPassword(hash));
    }
    sql += QStringLiteral(" WHERE pkStudentID = ?");
    params.push_back(studentId);
    store.execute(sql, params);
    const UserRecord updated = readUser(store, studentId);
    transaction.commit();
    return updated;
}

}  // namespace users
