/*
 * Tests the Paths helpers. fileExists is checked on links, folders, wildcard-like names and letter
 * case. folderIsWritable is checked to leave nothing behind and to report a read-only folder as
 * unwritable for another user. createFolder is checked for its results, its handling of a
 * restrictive umask and its one-level limit.
 */
#include "platform/files/FileError.h"
#include "platform/files/Paths.h"

#include "FileTestHelpers.h"
#include "OtherUser.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace platform;

using testsupport::entries;

TEST(FileExists, OnlyExistingFilesNoWildcards)
{
    const QString folder = testsupport::makeFolder("subjects");
    testsupport::writeFile(folder + "food.fre", "x");
    testsupport::writeFile(folder + "phrase.wav", "RIFF");
    testsupport::makeFolder("subjects/Custom.fre");
    QFile::link(folder + "food.fre", folder + "link.fre");
    QFile::link(folder + "gone.fre", folder + "broken.fre");
    // The wildcard names match no real file because they are taken literally. FOOD.FRE is false
    // because names are compared by exact case. A link to a file is true, while a broken link, a
    // folder and the empty path are false.
    const std::vector<std::pair<QString, bool>> cases{
        {folder + "food.fre", true},  {folder + "link.fre", true},  {folder + "Custom.fre", false},
        {folder + "*.fre", false},    {folder + "fo?d.fre", false}, {folder + "broken.fre", false},
        {folder + "FOOD.FRE", false}, {"", false},
        {folder + "phrase.wav", true}, {folder + "*.wav", false}, {folder + "phrase.?av", false},
        {folder, false},               {folder + "missing.wav", false},
    };
    for (const auto& [path, exists] : cases) EXPECT_EQ(fileExists(path), exists) << path.toStdString();
}

TEST(FolderIsWritable, ProbesWithAFreshNameAndLeavesNothing)
{
    const QString folder = testsupport::makeFolder("program");
    testsupport::writeFile(folder + "test.txt", "the learner's own file");
    EXPECT_TRUE(folderIsWritable(folder));
    // chopped(1) drops the trailing slash, and both forms must probe successfully.
    EXPECT_TRUE(folderIsWritable(folder.chopped(1)));
    EXPECT_EQ(entries(folder), QStringList({"test.txt"}));
    EXPECT_EQ(testsupport::readFile(folder + "test.txt"), "the learner's own file");
    // For a missing folder the probe file cannot be created, so the result is false.
    EXPECT_FALSE(folderIsWritable(folder + "missing/"));
}

TEST(FolderIsWritable, ReadOnlyFolderIsNotWritableForItsUser)
{
    const QString folder = testsupport::makeFolder("installed");
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    testutil::openToOtherUsers(folder);
    // The check runs as another user because the folder's 0555 mode denies writing only to them.
    const auto result = testutil::runAsOtherUser(FILES_HELPER, {"writable", folder});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.out, "no\n");
    EXPECT_TRUE(entries(folder).isEmpty());
}

TEST(CreateFolder, OneLevelOwnerWritable)
{
    const QString parent = testsupport::makeFolder("data");
    // With umask 0277 the folder would be made 0500, so createFolder must restore the owner's
    // bits. The umask is put back at once.
    const mode_t previous = ::umask(0277);
    const bool made = createFolder(parent + "Lessondesk/");
    ::umask(previous);
    EXPECT_TRUE(made);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(parent + "Lessondesk").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IRWXU, static_cast<mode_t>(S_IRWXU));

    // An existing folder gives false rather than throwing.
    EXPECT_FALSE(createFolder(parent + "Lessondesk"));
    testsupport::writeFile(parent + "file", "x");
    // A file in the way throws.
    EXPECT_THROW(createFolder(parent + "file"), FileError);
    try {
        // Only one level is created; the missing parent "a" fails as NotFound, and the message
        // names the path.
        createFolder(parent + "a/b");
        ADD_FAILURE() << "made two levels";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::NotFound);
        EXPECT_TRUE(e.text().contains(parent + "a/b")) << e.what();
    }
}
