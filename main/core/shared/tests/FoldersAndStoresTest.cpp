/*
 * Checks that the program folder and the temporary folder exist and end in exactly one slash. Also
 * checks that a subject connection opens an installed store read-only, opens custom and editing
 * stores writable, and does not create a missing file.
 */
#include "main/core/shared/AppFolder.h"
#include "main/core/shared/SubjectConnection.h"

#include "common/schema/Schema.h"
#include "platform/files/TempFolder.h"
#include "TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(SharedFolders, EndInExactlyOneSlash)
{
    for (const QString& folder : {shared::App_Folder(), platform::tempFolder()}) {
        EXPECT_TRUE(folder.endsWith('/')) << folder.toStdString();
        EXPECT_FALSE(folder.endsWith("//")) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    }
}

TEST(SubjectConnection, InstalledSubjectsAreReadCustomStoresWritten)
{
    const QString path = testsupport::makeFolder("subjects") + "colours.fre";
    {
        platform::Store store = platform::Store::create(path);
        schema::createSubjectStore(store, "dvlfre");
    }
    // The default kind opens read-only: reading the program code works and the delete throws.
    platform::Store installed = shared::Subject_Connection_String(path).open();
    EXPECT_EQ(installed.query("SELECT tProgramCode FROM tblProperties").at(0).at(0).toText(), "dvlfre");
    EXPECT_THROW(installed.execute("DELETE FROM tblProperties"), platform::StoreException);
    installed.close();

    for (auto kind : {shared::SubjectStoreKind::Custom, shared::SubjectStoreKind::InstalledForEditing}) {
        platform::Store writable = shared::Subject_Connection_String(path, kind).open();
        // Updating the property row to itself proves write access; execute returns 1 changed row.
        EXPECT_EQ(writable.execute("UPDATE tblProperties SET tProgramCode = tProgramCode"), 1);
    }
    // Opening a missing path throws and does not create the file.
    EXPECT_THROW(shared::Subject_Connection_String(path + ".missing").open(), platform::StoreException);
    EXPECT_FALSE(QFileInfo::exists(path + ".missing"));
}
