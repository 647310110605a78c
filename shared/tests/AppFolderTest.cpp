/*
 * Checks that the program folder and the temporary folder each end in exactly one slash and name
 * an existing directory.
 */
#include "shared/AppFolder.h"

#include "platform/files/TempFolder.h"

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
