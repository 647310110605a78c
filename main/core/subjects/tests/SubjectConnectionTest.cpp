/*
 * Checks that Subject_Connection_String opens an installed store read-only and the custom and
 * editing kinds read-write, and that a missing path throws without creating a file.
 */
#include "main/core/subjects/SubjectConnection.h"

#include "common/schema/Schema.h"
#include "TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(SubjectConnection, InstalledSubjectsAreReadCustomStoresWritten)
{
    const QString path = testsupport::makeFolder("subjects") + "colours.fre";
    {
        platform::Store store = platform::Store::create(path);
        schema::createSubjectStore(store, "dvlfre");
    }
    platform::Store installed = subjects::Subject_Connection_String(path).open();
    EXPECT_EQ(installed.query("SELECT tProgramCode FROM tblProperties").at(0).at(0).toText(), "dvlfre");
    EXPECT_THROW(installed.execute("DELETE FROM tblProperties"), platform::StoreException);
    installed.close();

    for (auto kind : {subjects::SubjectStoreKind::Custom, subjects::SubjectStoreKind::InstalledForEditing}) {
        platform::Store writable = subjects::Subject_Connection_String(path, kind).open();
        // Setting a column to itself touches the single properties row, so a count of 1 shows the
        // write was allowed.
        EXPECT_EQ(writable.execute("UPDATE tblProperties SET tProgramCode = tProgramCode"), 1);
    }
    EXPECT_THROW(subjects::Subject_Connection_String(path + ".missing").open(), platform::StoreException);
    EXPECT_FALSE(QFileInfo::exists(path + ".missing"));
}
