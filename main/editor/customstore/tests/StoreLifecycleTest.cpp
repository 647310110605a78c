// New, renamed and deleted custom stores.
#include "CustomStoreTestBase.h"

#include "main/editor/customstore/StoreNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace customstore::testing {
namespace {

TEST_F(CustomStoreTest, NewStoreNamesFollowTheStoresAlreadyThere)
{
    // Each case pairs the store names already in the folder with the name uniqueNewStoreName
    // should offer. As the rows show, a name that merely begins with the base, like "New folderx",
    // already moves the offer to "New folder 2", and letter case is ignored.
    const std::pair<QStringList, const char*> cases[] = {
        {{}, "New folder"},
        {{"New folder"}, "New folder 2"},
        {{"New folder", "New folder 2"}, "New folder 3"},
        {{"New folderx"}, "New folder 2"},          // begins with the base: counted
        {{"new FOLDER"}, "New folder 2"},           // letter case ignored
        {{"New folder", "New folder 2", "New folder 3", "other"}, "New folder 4"},
        {{"New folder", "new folder 2"}, "New folder 3"},
    };
    for (const auto& [existing, expected] : cases) {
        // The folder is emptied and remade for every case, so stores made by an earlier case do
        // not shift the expected name.
        QDir(settings.customSubjectsDir).removeRecursively();
        QDir().mkpath(settings.customSubjectsDir);
        for (const QString& name : existing) makeStore(name);
        EXPECT_EQ(library.uniqueNewStoreName(), expected) << existing.join(", ").toStdString();
    }
}

TEST_F(CustomStoreTest, NewStoreIsAWorkingCopyOfTheTemplate)
{
    const auto made = library.newStore(library.uniqueNewStoreName());
    ASSERT_TRUE(made.done()) << made.message.toStdString();
    // The store file takes the typed name plus the .vfre extension, and a fresh copy of the
    // template holds no subjects.
    EXPECT_EQ(made.value, "New folder.vfre");
    EXPECT_TRUE(QFileInfo(custom("New folder.vfre")).isWritable());
    EXPECT_TRUE(library.readSubjects("New folder").value.empty());
    EXPECT_EQ(library.storeFiles(), QStringList{"New folder.vfre"});
    EXPECT_EQ(library.uniqueNewStoreName(), "New folder 2");
}

TEST_F(CustomStoreTest, NewStoreNeverReplacesAFile)
{
    makeStore("Mine");
    ASSERT_TRUE(library.newSubject("Mine", "kept").done());
    // A snapshot of the bytes shows that the refused attempts below, in any letter case of the
    // existing name, neither overwrite nor touch the store.
    const QByteArray before = bytesOf("Mine.vfre");
    for (const char* name : {"Mine", "MINE", "mine"}) {
        const auto made = library.newStore(name);
        EXPECT_EQ(made.outcome, Outcome::Refused) << name;
        EXPECT_EQ(made.caption, 125);
        EXPECT_EQ(made.message, "#125");
    }
    EXPECT_EQ(bytesOf("Mine.vfre"), before);
    EXPECT_EQ(QDir(settings.customSubjectsDir).entryList(QDir::Files), QStringList{"Mine.vfre"});
}

TEST_F(CustomStoreTest, NamesThatCannotBeFileNamesAreRefused)
{
    makeStore("Mine");
    // Every name holds a character not allowed in file names, a tab or a newline, or is a dot
    // path. newStore and renameStore must both refuse each one with UnsafeName.
    for (const char* name : {"a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a\tb", "a\nb", ".", ".."}) {
        const auto made = library.newStore(QString::fromUtf8(name));
        EXPECT_EQ(made.caption, caption::UnsafeName) << name;
        const auto renamed = library.renameStore("Mine", QString::fromUtf8(name));
        EXPECT_EQ(renamed.outcome, Outcome::Refused) << name;
        EXPECT_EQ(renamed.caption, caption::UnsafeName) << name;
    }
    EXPECT_EQ(QDir(settings.customSubjectsDir).entryList(QDir::Files), QStringList{"Mine.vfre"});
    // Neither a file nor a subfolder may be left behind, since names like "a/b" contain a path
    // separator.
    EXPECT_TRUE(QDir(settings.customSubjectsDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(CustomStoreTest, AMissingOrDamagedTemplateIsRefusedWithAMessageAndMakesNoStore)
{
    const QString templatePath = settings.programDir + "custom.tpl";
    const QByteArray sound = testsupport::readFile(templatePath);
    QByteArray otherStore;
    {
        const QString path = settings.programDir + "other.db";
        platform::Store store = platform::Store::create(path);
        store.execute("CREATE TABLE tblParents (nParent INTEGER PRIMARY KEY, tName TEXT)");
        otherStore = testsupport::readFile(path);
    }
    // The cut cases assume pages of 4096 bytes; at least four pages ensure that keeping only the
    // first page drops the tables.
    ASSERT_GE(sound.size(), 4 * 4096) << "the fixture holds its tables on pages after the first";
    const std::pair<const char*, std::optional<QByteArray>> cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"cut after its first page", sound.left(4096)},
        {"cut in half", sound.left(sound.size() / 2)},
        {"cut inside its header", sound.left(60)},
        {"not a store", QByteArray(5000, 'x')},
        {"a store without tblPhrases", otherStore},
    };
    for (const auto& [what, bytes] : cases) {
        QFile::remove(templatePath);
        // The missing case writes nothing, so the template is simply absent.
        if (bytes) testsupport::writeFile(templatePath, *bytes);
        const auto made = library.newStore("Mine");
        EXPECT_EQ(made.outcome, Outcome::Failed) << what;
        EXPECT_TRUE(made.message.startsWith("The folder cannot be made: the template \"" + templatePath + "\" cannot be used ("))
            << what << ": " << made.message.toStdString();
        // A failed attempt leaves no file behind, not even a partial store.
        EXPECT_TRUE(QDir(settings.customSubjectsDir).entryList(QDir::Files).isEmpty()) << what;
    }
    // A sound template again makes a working store.
    testsupport::writeFile(templatePath, sound);
    makeStore("Mine");
    EXPECT_TRUE(library.newSubject("Mine", "Pets").done());
}

TEST_F(CustomStoreTest, RenameMovesTheStoreWithItsSubjects)
{
    makeStore("Mine");
    const auto key = library.newSubject("Mine", "Pets").value;
    // The refused rename must leave "Mine" in place for the accepted rename that follows.
    const auto renamed = library.renameStore("Mine", "Été à la mer l'an *");
    EXPECT_EQ(renamed.caption, caption::UnsafeName);  // "*" is refused as part of a file name
    const auto accepted = library.renameStore("Mine", "  Été à la mer, l'an 2  ");
    ASSERT_TRUE(accepted.done()) << accepted.message.toStdString();
    EXPECT_EQ(accepted.value, "  Été à la mer, l'an 2  .vfre");  // typed untrimmed
    EXPECT_FALSE(QFileInfo::exists(custom("Mine.vfre")));
    const auto groups = library.readSubjects("  Été à la mer, l'an 2  ").value;
    ASSERT_EQ(groups.size(), 1u);
    // The subject keeps its key, showing the file was moved rather than rebuilt.
    EXPECT_EQ(groups[0].key, key);
}

TEST_F(CustomStoreTest, RenameOntoAnExistingStoreIsRefusedAndBothStay)
{
    makeStore("Mine");
    makeStore("Other");
    library.newSubject("Mine", "mine");
    library.newSubject("Other", "other");
    const QByteArray mine = bytesOf("Mine.vfre");
    const QByteArray other = bytesOf("Other.vfre");
    // Renaming onto another store or onto its own name, in any letter case, is reported as a taken
    // name. Empty and whitespace-only names ask for a name instead.
    const std::pair<const char*, int> cases[] = {
        {"Other", caption::FolderNameTaken}, {"OTHER", caption::FolderNameTaken}, {"Mine", caption::FolderNameTaken}, {"mine", caption::FolderNameTaken},
        {"", caption::TypeAName},      {"   ", caption::TypeAName},
    };
    for (const auto& [typed, caption] : cases) {
        const auto renamed = library.renameStore("Mine", typed);
        EXPECT_EQ(renamed.outcome, Outcome::Refused) << typed;
        EXPECT_EQ(renamed.caption, caption) << typed;
    }
    EXPECT_EQ(bytesOf("Mine.vfre"), mine);
    EXPECT_EQ(bytesOf("Other.vfre"), other);
    EXPECT_EQ(QDir(settings.customSubjectsDir).entryList(QDir::Files), (QStringList{"Mine.vfre", "Other.vfre"}));
}

TEST_F(CustomStoreTest, RenameFirstRollsBackAWriteLeftByAKilledProgram)
{
    makeStore("Mine");
    library.newSubject("Mine", "before");
    const QString path = custom("Mine.vfre");
    // A child process performs the write and dies, so the files are left as a killed program would
    // leave them.
    const pid_t child = ::fork();
    if (child == 0) {
        // Write far more than the page cache holds inside a transaction, then die.
        platform::Store store = platform::Store::open(path, platform::OpenMode::ReadWrite);
        // A two-page cache forces changed pages out to the database file before commit, so the
        // rollback journal is needed to undo them.
        store.executeScript("PRAGMA cache_size = 2; BEGIN IMMEDIATE;");
        // The loop inserts 400 rows of 500 characters, far beyond two pages. The child then exits
        // through _exit without committing or closing.
        for (int i = 0; i < 400; ++i)
            store.execute("INSERT INTO tblPhrases (fkParent, tPhrase) VALUES (1, ?)", {QString(500, 'x')});
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The leftover journal confirms the setup before the rename is tried.
    ASSERT_TRUE(QFileInfo::exists(path + "-journal"));

    ASSERT_TRUE(library.renameStore("Mine", "Moved").done());
    EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
    // Rename must roll back the journal first: none of the 400 rows survives, the earlier subject
    // does, and the moved file passes the integrity check.
    EXPECT_EQ(count("Moved", "SELECT count(*) FROM tblPhrases"), 0);
    EXPECT_EQ(library.readSubjects("Moved").value.size(), 1u);
    const platform::Store moved = platform::Store::open(custom("Moved.vfre"), platform::OpenMode::ReadOnly);
    EXPECT_EQ(moved.query("PRAGMA integrity_check").front().at(0).toText(), "ok");
}

TEST_F(CustomStoreTest, DeleteRemovesTheStoreAndItsJournal)
{
    makeStore("Mine");
    makeStore("Other");
    // A stale journal beside the store must be removed together with it, leaving only the other
    // store.
    testsupport::writeFile(custom("Mine.vfre-journal"), "stale");
    ASSERT_TRUE(library.deleteStore("Mine").done());
    EXPECT_EQ(QDir(settings.customSubjectsDir).entryList(QDir::Files), QStringList{"Other.vfre"});
    // Deleting a store that no longer exists fails rather than being refused.
    EXPECT_EQ(library.deleteStore("Mine").outcome, Outcome::Failed);
}

TEST_F(CustomStoreTest, AStoreWhoseExtensionDiffersInCaseIsStillFound)
{
    makeStore("Mine");
    // Only the extension's letter case changes; the library must still list, open and delete the
    // file by its folder name.
    ASSERT_TRUE(QFile::rename(custom("Mine.vfre"), custom("Mine.VFRE")));
    EXPECT_EQ(library.storeFiles(), QStringList{"Mine.VFRE"});
    EXPECT_TRUE(library.newSubject("Mine", "Pets").done());
    EXPECT_TRUE(library.deleteStore("Mine").done());
    EXPECT_TRUE(QDir(settings.customSubjectsDir).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace customstore::testing
