/*
 * Tests copyFile, writeFileAtomically, copyFolder and renameNoReplace on real files and folders.
 * They cover the contents and modes of copies, refusal of existing targets, failures that leave no
 * temporary entries, named pipe sources, and syncing while the file still has its hidden name
 * (recorded by the fsync replacement). Permission failures are checked by running a helper program
 * as another user.
 */
#include "platform/files/FileCopy.h"
#include "platform/files/FileError.h"
#include "platform/files/Rename.h"

#include "FileTestHelpers.h"
#include "NamedPipe.h"
#include "SyncRecorder.h"
#include "OtherUser.h"
#include "TestEnvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace platform;

namespace {

using namespace filetest;
using testsupport::entries;

// A folder as shipped: read-only files, a read-only subfolder, a link.
QString makeShippedFolder(const QString& name)
{
    const QString root = testsupport::makeFolder(name);
    // At 300000 bytes the file needs several 64 KiB buffers.
    testsupport::writeFile(root + "Animals.vfre", QByteArray(300000, 'a'));
    testsupport::writeFile(root + "deep/inner/Colours.vfre", "colours");
    // The link target is relative, so a copied link points into the copy rather than back into the
    // source.
    QFile::link("Animals.vfre", root + "latest.vfre");
    setMode(root + "Animals.vfre", 0444);
    // Files are written before their folders become 0555, because writing into a read-only folder
    // would fail.
    setMode(root + "deep/inner/Colours.vfre", 0444);
    setMode(root + "deep/inner", 0555);
    setMode(root + "deep", 0555);
    return root;
}

}  // namespace

TEST(CopyFile, CopyOfAReadOnlySourceIsOwnerWritable)
{
    const QString folder = testsupport::makeFolder("files");
    // 2,000,003 bytes take 31 reads of up to 65536 bytes, and the last read is partial, holding
    // 33,923 bytes.
    const QString source = testsupport::writeFile(folder + "Dravolin.tpl", QByteArray(2'000'000, '\x7f') + "end");
    setMode(source, 0444);
    copyFile(source, folder + "Users.dat");
    EXPECT_EQ(testsupport::readFile(folder + "Users.dat"), testsupport::readFile(source));
    // The source's 0444 plus owner read and write gives 0644.
    EXPECT_EQ(modeOf(folder + "Users.dat"), 0644u);
    // No hidden temporary file is left beside the copy.
    EXPECT_EQ(entries(folder), QStringList({"Dravolin.tpl", "Users.dat"}));
}

TEST(CopyFile, ExistingTargetIsReplacedOnlyWhenAsked)
{
    const QString folder = testsupport::makeFolder("files");
    const QString source = testsupport::writeFile(folder + "new.wav", "new");
    const QString target = testsupport::writeFile(folder + "old.wav", "old");
    setMode(target, 0444);

    // The default Overwrite::No refuses before the source is opened, and the old content stays.
    const FileError e = thrownBy([&] { copyFile(source, target); });
    EXPECT_EQ(e.kind(), FileErrorKind::Exists);
    EXPECT_TRUE(e.text().contains(target)) << e.what();
    EXPECT_EQ(testsupport::readFile(target), "old");

    // The target is 0444, but replacing it by rename needs write permission only on the folder.
    copyFile(source, target, Overwrite::Yes);
    EXPECT_EQ(testsupport::readFile(target), "new");
    // The replaced file takes the mode derived from the source, not the old target's 0444.
    EXPECT_EQ(modeOf(target), modeOf(source));
    EXPECT_EQ(entries(folder), QStringList({"new.wav", "old.wav"}));
}

TEST(CopyFile, FailuresLeaveNothingBehind)
{
    const QString folder = testsupport::makeFolder("files");
    const QString source = testsupport::writeFile(folder + "a.wav", "a");
    testsupport::makeFolder("files/sub");
    struct Case {
        QString from, to;
        FileErrorKind kind;
    };
    // The cases are: a missing source fails to open, a missing target folder makes the temporary
    // file fail, a folder target is refused first as Exists, and a folder source is refused as not
    // a regular file.
    const std::vector<Case> cases{
        {folder + "missing.wav", folder + "b.wav", FileErrorKind::NotFound},
        {source, folder + "nofolder/b.wav", FileErrorKind::NotFound},
        {source, folder + "sub", FileErrorKind::Exists},
        {folder + "sub", folder + "c.wav", FileErrorKind::Other},
    };
    for (const Case& c : cases) {
        const FileError e = thrownBy([&] { copyFile(c.from, c.to, Overwrite::Yes); });
        EXPECT_EQ(e.kind(), c.kind) << e.what();
    }
    // No case leaves a temporary file in the folder or in sub.
    EXPECT_EQ(entries(folder), QStringList({"a.wav", "sub"}));
    EXPECT_TRUE(entries(folder + "sub").isEmpty());
}

TEST(CopyFile, ANamedPipeSourceIsRefusedWithoutWaitingForAWriter)
{
    const QString folder = testsupport::makeFolder("files");
    const testsupport::NamedPipe pipe(folder + "Dravolin.tpl");
    // The initial kind differs from the expected Other, so a call that assigns nothing fails the
    // check below.
    FileError e(FileErrorKind::NotFound, QString());
    EXPECT_FALSE(pipe.hangs([&] { e = thrownBy([&] { copyFile(pipe.path(), folder + "Users.dat"); }); }));
    EXPECT_EQ(e.kind(), FileErrorKind::Other) << e.what();
    // A refused source leaves no target or temporary file.
    EXPECT_EQ(entries(folder), QStringList({"Dravolin.tpl"}));
}

// A power cut after the rename must not leave an empty file under the target's
// name: every byte is synced while the file still has its hidden temporary name.
TEST(AtomicWrites, TheWholeFileIsSyncedBeforeItGetsItsName)
{
    const QString folder = testsupport::makeFolder("files");
    const QByteArray bytes(100000, 'w');
    const QString source = testsupport::writeFile(folder + "source.wav", bytes);
    const std::pair<const char*, std::function<void(const QString&)>> writers[] = {
        {"writeFileAtomically", [&](const QString& target) { writeFileAtomically(target, bytes); }},
        {"copyFile", [&](const QString& target) { copyFile(source, target, Overwrite::Yes); }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        // The target is recreated with "old" on each pass, so every write replaces an existing
        // file.
        const QString target = testsupport::writeFile(folder + "~dvl42.txt", "old");
        // Clears records of earlier fsync calls so that only this write's calls are counted.
        takeSyncedFiles();
        write(target);
        EXPECT_EQ(testsupport::readFile(target), bytes);
        const std::vector<SyncedFile> synced = takeSyncedFiles();
        ASSERT_EQ(synced.size(), 1u);
        // The synced path has the hidden temporary name, ".~dvl42.txt." plus a random suffix, and
        // its size is the whole content. This shows every byte was synced before the rename.
        EXPECT_TRUE(QFileInfo(synced[0].path).fileName().startsWith(".~dvl42.txt.")) << synced[0].path.toStdString();
        EXPECT_EQ(synced[0].size, bytes.size());
    }
}

TEST(CopyFolder, CopiesEverythingOwnerWritableThroughATemporarySibling)
{
    const QString shipped = makeShippedFolder("program/Custom Subjects");
    const QString data = testsupport::makeFolder("data");
    // A copy killed earlier left its half-built sibling behind.
    testsupport::writeFile(data + ".Custom Subjects.copy-AbC123/Animals.vfre", "half");

    copyFolder(shipped, data + "Custom Subjects/");
    const QString copy = data + "Custom Subjects/";
    EXPECT_EQ(testsupport::readFile(copy + "Animals.vfre"), QByteArray(300000, 'a'));
    EXPECT_EQ(testsupport::readFile(copy + "deep/inner/Colours.vfre"), "colours");
    // The relative link resolves inside the copy.
    EXPECT_EQ(QFileInfo(copy + "latest.vfre").symLinkTarget(), copy + "Animals.vfre");
    // 0444 files become 0644 and 0555 folders become 0755 once owner bits are added.
    EXPECT_EQ(modeOf(copy + "Animals.vfre"), 0644u);
    EXPECT_EQ(modeOf(copy + "deep/inner/Colours.vfre"), 0644u);
    EXPECT_EQ(modeOf(copy + "deep/inner"), 0755u);
    EXPECT_EQ(modeOf(copy), 0755u);
    EXPECT_EQ(entries(data), QStringList({".Custom Subjects.copy-AbC123", "Custom Subjects"}));
    // The source is left unchanged.
    EXPECT_EQ(entries(shipped), QStringList({"Animals.vfre", "deep", "latest.vfre"}));
}

TEST(CopyFolder, ExistingTargetOrMissingSourceIsRefused)
{
    const QString shipped = makeShippedFolder("program/Custom Subjects");
    const QString data = testsupport::makeFolder("data");
    testsupport::writeFile(data + "Custom Subjects/Mine.vfre", "mine");

    // The existing target is refused and its own file is kept.
    EXPECT_EQ(thrownBy([&] { copyFolder(shipped, data + "Custom Subjects"); }).kind(), FileErrorKind::Exists);
    EXPECT_EQ(entries(data + "Custom Subjects"), QStringList({"Mine.vfre"}));
    // A missing source is refused without creating anything in data.
    EXPECT_EQ(thrownBy([&] { copyFolder(data + "none", data + "other"); }).kind(), FileErrorKind::NotFound);
    EXPECT_EQ(entries(data), QStringList({"Custom Subjects"}));
}

TEST(CopyIntoReadOnlyFolder, FailsWithPermissionAndLeavesNothing)
{
    const QString shipped = makeShippedFolder("program/Custom Subjects");
    const QString readOnly = testsupport::makeFolder("readonly");
    // The read-only folder is exercised by another user, for whom its 0555 mode denies writing.
    setMode(readOnly, 0555);
    testutil::openToOtherUsers(shipped + "deep/inner");
    testutil::openToOtherUsers(readOnly);

    for (const QStringList& arguments : {QStringList{"copy", shipped + "Animals.vfre", readOnly + "Animals.vfre"},
                                         QStringList{"copyfolder", shipped, readOnly + "Custom Subjects"}}) {
        const auto result = testutil::runAsOtherUser(FILES_HELPER, arguments);
        ASSERT_TRUE(result.finished);
        // Both the file copy and the folder copy are expected to exit with 1 and report a
        // permission failure.
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.out.startsWith("permission\n")) << result.out.data();
    }
    // Neither a temporary file nor a building folder is left in the read-only folder.
    EXPECT_TRUE(entries(readOnly).isEmpty());
}

TEST(RenameNoReplace, RenamesButNeverReplaces)
{
    const QString folder = testsupport::makeFolder("files");
    testsupport::writeFile(folder + "Animals.vfre", "animals");
    testsupport::writeFile(folder + "Pets.vfre", "pets");
    testsupport::makeFolder("files/group");

    // Refuses a file over a file, a file over a folder, and a missing source.
    EXPECT_EQ(thrownBy([&] { renameNoReplace(folder + "Animals.vfre", folder + "Pets.vfre"); }).kind(),
              FileErrorKind::Exists);
    EXPECT_EQ(thrownBy([&] { renameNoReplace(folder + "Animals.vfre", folder + "group"); }).kind(),
              FileErrorKind::Exists);
    EXPECT_EQ(thrownBy([&] { renameNoReplace(folder + "none", folder + "x"); }).kind(), FileErrorKind::NotFound);
    EXPECT_EQ(testsupport::readFile(folder + "Pets.vfre"), "pets");

    renameNoReplace(folder + "Animals.vfre", folder + "Zoo.vfre");
    // Folders can be renamed too.
    renameNoReplace(folder + "group", folder + "groups");
    EXPECT_EQ(entries(folder), QStringList({"Pets.vfre", "Zoo.vfre", "groups"}));
    EXPECT_EQ(testsupport::readFile(folder + "Zoo.vfre"), "animals");
}
