/*
 * Lists the tables and columns a user store must have and lets platform::missingLayout report what
 * is absent; an empty string means nothing is missing, which is how the loader reads it.
 */
#include "main/users/store/UserStoreLayout.h"

#include "platform/store/StoreLayout.h"

namespace users {

QString missingUserLayout(const platform::Store& store)
{
    static const std::vector<platform::TableLayout> tables{
        {QStringLiteral("tblUsers"), {"pkStudentID", "tFirstname", "tLastname", "tPassword", "nIcon"}},
        {QStringLiteral("tblScores"),
         {"pkScoreID", "tName", "numberScore", "textScore", "nDate", "nTime", "tSubject", "tActivity"}},
    };
    return platform::missingLayout(store, tables);
}

}  // namespace users
