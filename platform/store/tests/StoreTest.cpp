/*
 * Tests a single process's use of the store wrapper. Opening must fail on missing files, named
 * pipes and files that are not stores, without creating or changing anything. Values must
 * round-trip exactly and convert as the header describes, and columns are found by name ignoring
 * case. Errors must name the store and the problem, and transactions roll back unless committed.
 * Each test works in its own folder and checks the files on disk as well as the thrown codes and
 * messages.
 */
#include "NamedPipe.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace platform;
using storetest::thrownBy;

TEST(StoreOpen, MissingFileOrFolderFailsAndCreatesNothing)
{
    const QString folder = testsupport::makeFolder("stores");
    // Three paths: a missing file in an existing folder, a file in a missing folder, and the
    // folder itself without its trailing slash.
    for (const QString& path : {folder + "Users.dat", folder + "missing/Users.dat", folder.chopped(1)}) {
        for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
            SCOPED_TRACE(path.toStdString());
            const StoreException e = thrownBy([&] { Store::open(path, mode); });
            EXPECT_EQ(e.code(), StoreError::CannotOpen);
            EXPECT_TRUE(e.text().contains(path)) << e.what();
        }
    }
    // No mode may leave anything behind in the folder.
    EXPECT_TRUE(testsupport::entries(folder).isEmpty());
}

TEST(StoreOpen, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
    const testsupport::NamedPipe pipe(testsupport::makeFolder("stores") + "Dravolin.tpl");
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
        StoreException e(StoreError::Other, QString());
        // hangs tells whether the call blocked. Opening a pipe for reading waits for a writer, so
        // the refusal must come before any read of the file.
        EXPECT_FALSE(pipe.hangs([&] { e = thrownBy([&] { Store::open(pipe.path(), mode); }); }));
        EXPECT_EQ(e.code(), StoreError::CannotOpen) << e.what();
        EXPECT_TRUE(e.text().contains("not a regular file")) << e.what();
    }
}

TEST(StoreOpen, ANamedPipeBesideTheStoreWhereSqliteKeepsItsFilesIsRefusedWithoutWaiting)
{
    const QString store = testsupport::makeFolder("stores") + "Users.dat";
    storetest::makeTextStore(store, {"one"});
    // Each file the engine may keep beside a store is tried in turn. The message must name the
    // pipe's path followed by the reason, not only the store's path.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const testsupport::NamedPipe pipe(store + suffix);
        for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
            SCOPED_TRACE(pipe.path().toStdString());
            StoreException e(StoreError::Other, QString());
            EXPECT_FALSE(pipe.hangs([&] { e = thrownBy([&] { Store::open(store, mode); }); }));
            EXPECT_EQ(e.code(), StoreError::CannotOpen) << e.what();
            EXPECT_TRUE(e.text().contains(pipe.path() + "\": ") && e.text().contains("not a regular file")) << e.what();
        }
    }
    // After every refusal the store's data is as it was.
    EXPECT_EQ(storetest::textsInStore(store), QStringList{"one"});
}

TEST(StoreOpen, AJournalThatBecomesANamedPipeAfterTheOpenFailsTheReadInsteadOfBlockingIt)
{
    const QString store = testsupport::makeFolder("stores") + "Users.dat";
    storetest::makeTextStore(store, {"one"});
    const Store reader = Store::open(store, OpenMode::ReadOnly);
    const testsupport::NamedPipe pipe(Store::journalPath(store));
    // The pipe appears only after the open succeeded, so the read itself must fail rather than
    // block. The pipe is left in place.
    EXPECT_FALSE(pipe.hangs([&] { thrownBy([&] { reader.query("SELECT tText FROM t"); }); }));
    EXPECT_TRUE(QFileInfo(pipe.path()).exists()) << "the pipe is left where it is";
}

TEST(StoreOpen, FileThatIsNotAStoreIsReportedAndLeftAlone)
{
    // Plain text is not a store. Both modes must report NotADatabase and leave the bytes
    // unchanged.
    const QByteArray text = "This is a letter, not a store.\n";
    const QString path = testsupport::writeFile(testsupport::makeFolder("stores") + "Users.dat", text);
    for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
        const StoreException e = thrownBy([&] { Store::open(path, mode); });
        EXPECT_EQ(e.code(), StoreError::NotADatabase) << e.what();
        EXPECT_TRUE(e.text().contains(path));
    }
    EXPECT_EQ(testsupport::readFile(path), text);
}

TEST(StoreCreate, RefusesAnExistingFile)
{
    const QString path = testsupport::writeFile(testsupport::makeFolder("stores") + "custom.tpl", "keep me");
    const StoreException e = thrownBy([&] { Store::create(path); });
    EXPECT_TRUE(e.text().contains("already exists")) << e.what();
    EXPECT_EQ(testsupport::readFile(path), "keep me");
}

TEST(StoreValues, RoundTripExactly)
{
    // A 1 MiB blob whose byte i is i*7 mod 256, e.g. byte 37 is 259 mod 256 = 3. Since 7 and 256
    // share no factor, every byte value appears.
    QByteArray everyByte(1024 * 1024, '\0');
    for (int i = 0; i < everyByte.size(); ++i) everyByte[i] = static_cast<char>(i * 7 % 256);
    // Quotes, wildcard characters, non-Latin text, an embedded zero character, empty text, NULL,
    // an empty blob, a large 64-bit integer and a negative one beyond 16 bits. Value compares its
    // held alternative, so each must come back equal in both type and value.
    const std::vector<Value> values{
        Value("l'homme"), Value("say \"oui\""), Value("*"), Value("%"), Value("_%*?"),
        Value(QString::fromUtf8("Ça coûte 5 € – straße, 日本語, 😀")), Value(QString::fromUtf8("a\0b", 3)),
        Value(""), Value(), Value(QByteArray()), Value(everyByte),
        Value(std::int64_t{9'000'000'000'000'000'000}), Value(-32769), Value(0.1),
    };
    const QString path = testsupport::makeFolder("stores") + "values.dat";
    {
        Store store = Store::create(path);
        store.executeScript("CREATE TABLE v (c);");
        for (const Value& value : values) store.execute("INSERT INTO v (c) VALUES (?)", {value});
    }
    // The creating connection was closed when the block ended, before this read-only open.
    const Store store = Store::open(path, OpenMode::ReadOnly);
    const auto rows = store.query("SELECT c FROM v ORDER BY rowid");
    ASSERT_EQ(rows.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(rows[i]["c"], values[i]) << "value " << i;

    // A bound "%" or "*" matches itself only, and NULL is no empty text.
    EXPECT_EQ(store.query("SELECT count(*) FROM v WHERE c = ?", {"%"})[0][0].toInt(), 1);
    EXPECT_EQ(store.query("SELECT count(*) FROM v WHERE c = ''")[0][0].toInt(), 1);
    EXPECT_EQ(store.query("SELECT count(*) FROM v WHERE c IS NULL")[0][0].toInt(), 1);
    // Index 7 is the empty text and index 8 is the NULL.
    EXPECT_TRUE(rows[7][0].isText());
    EXPECT_TRUE(rows[8][0].isNull());
}

TEST(StoreValues, Conversions)
{
    struct Case {
        Value value;
        QString text;
        std::int64_t number;
    };
    // Text converts to a number from its digits despite surrounding spaces, and text without
    // digits gives 0. Reals round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, -1.5
    // gives -2.
    const std::vector<Case> cases{
        {Value(), "", 0},          {Value(""), "", 0},         {Value(42), "42", 42},
        {Value(2.5), "2.5", 2},    {Value(3.5), "3.5", 4},      {Value(-1.5), "-1.5", -2},
        {Value(" 12 "), " 12 ", 12}, {Value("abc"), "abc", 0}, {Value(QByteArray("7")), "7", 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toText(), c.text);
        EXPECT_EQ(c.value.toInt(), c.number) << c.text.toStdString();
    }
    // An integer's blob is its decimal text.
    EXPECT_EQ(Value(12).toBlob(), QByteArray("12"));
    EXPECT_DOUBLE_EQ(Value("0.25").toReal(), 0.25);
}

TEST(StoreQuery, StoreOrderAndColumnsByNameIgnoringCase)
{
    const QString path = testsupport::makeFolder("stores") + "order.dat";
    Store store = Store::create(path);
    // The index on tPhrase offers the engine an order by text; only ORDER BY rowid fixes store
    // order.
    store.executeScript("CREATE TABLE tblPhrases (pkPhraseNo INTEGER, tPhrase TEXT);"
                        "CREATE INDEX byText ON tblPhrases (tPhrase);");
    for (const char* text : {"zèbre", "arbre", "maison", "bateau"})
        store.execute("INSERT INTO tblPhrases (pkPhraseNo, tPhrase) VALUES (?, ?)", {store.lastInsertId() + 1, text});
    store.execute("DELETE FROM tblPhrases WHERE tPhrase = 'arbre'");
    // 'avion' gets a rowid after all the others, so it comes last in store order even though
    // 'arbre' was deleted before it.
    store.execute("INSERT INTO tblPhrases (pkPhraseNo, tPhrase) VALUES (9, 'avion')");

    QStringList texts;
    for (const Row& row : store.query("SELECT * FROM tblPhrases ORDER BY rowid")) texts << row["TPHRASE"].toText();
    EXPECT_EQ(texts, QStringList({"zèbre", "maison", "bateau", "avion"}));

    // Column names keep their declared case while name lookups ignore it. An unknown name, or
    // index 2 in a two-column row, throws Other.
    const Row row = store.query("SELECT pkPhraseNo, tPhrase FROM tblPhrases WHERE pkPhraseNo = ?", {9}).at(0);
    EXPECT_EQ(row.columnName(1), "tPhrase");
    EXPECT_TRUE(row.hasColumn("PKPHRASENO"));
    EXPECT_FALSE(row.hasColumn("tTranslation"));
    EXPECT_EQ(thrownBy([&] { row["tTranslation"]; }).code(), StoreError::Other);
    EXPECT_EQ(thrownBy([&] { row[2]; }).code(), StoreError::Other);
}

TEST(StoreQuery, ErrorsNameTheStoreAndTheProblem)
{
    const QString path = testsupport::makeFolder("stores") + "errors.dat";
    Store store = Store::create(path);
    store.executeScript("CREATE TABLE k (id INTEGER PRIMARY KEY, name TEXT NOT NULL);");
    store.execute("INSERT INTO k (id, name) VALUES (1, 'one')");

    struct Case {
        const char* sql;
        Params params;
        StoreError code;
        const char* mentions;
    };
    // The cases are a duplicate key, a NULL in a NOT NULL column, a missing table, an unbound
    // parameter, and two statements given where one is allowed.
    const std::vector<Case> cases{
        {"INSERT INTO k (id, name) VALUES (1, 'again')", {}, StoreError::Constraint, "UNIQUE"},
        {"INSERT INTO k (id, name) VALUES (?, ?)", {2, Value()}, StoreError::Constraint, "NOT NULL"},
        {"SELECT * FROM missing", {}, StoreError::Other, "missing"},
        {"SELECT * FROM k WHERE id = ?", {}, StoreError::Other, "takes 1 values, 0 given"},
        {"DELETE FROM k; DELETE FROM k", {}, StoreError::Other, "one statement"},
    };
    for (const Case& c : cases) {
        const StoreException e = thrownBy([&] { store.execute(c.sql, c.params); });
        EXPECT_EQ(e.code(), c.code) << e.what();
        EXPECT_TRUE(e.text().contains(path)) << e.what();
        EXPECT_TRUE(e.text().contains(c.mentions)) << e.what();
    }
    // None of the failed statements changed the table; only the first row remains.
    EXPECT_EQ(store.query("SELECT count(*) FROM k")[0][0].toInt(), 1);
}

TEST(StoreTransaction, RollsBackUnlessCommitted)
{
    const QString path = testsupport::makeFolder("stores") + "tx.dat";
    storetest::makeTextStore(path, {"first"});
    Store store = Store::open(path, OpenMode::ReadWrite);
    {
        // Leaving the block without commit() rolls back the immediate transaction and drops its
        // row.
        Transaction transaction(store, TransactionKind::Immediate);
        store.execute("INSERT INTO t (tText) VALUES ('dropped')");
        EXPECT_TRUE(store.inTransaction());
    }
    EXPECT_FALSE(store.inTransaction());
    {
        Transaction transaction(store);
        store.execute("INSERT INTO t (tText) VALUES ('kept')");
        transaction.commit();
    }
    store.close();
    EXPECT_EQ(storetest::textsInStore(path), QStringList({"first", "kept"}));
    // Once the connection is closed, no journal is left beside the store.
    EXPECT_FALSE(QFile::exists(path + "-journal"));
}

TEST(StoreOpen, ReadOnlyConnectionRefusesWrites)
{
    const QString path = testsupport::makeFolder("stores") + "subject.fre";
    storetest::makeTextStore(path, {"un"});
    Store store = Store::open(path, OpenMode::ReadOnly);
    // A read-only connection reports itself as read-only. A write through it fails with ReadOnly
    // and leaves the row in place.
    EXPECT_TRUE(store.isReadOnly());
    EXPECT_EQ(thrownBy([&] { store.execute("DELETE FROM t"); }).code(), StoreError::ReadOnly);
    EXPECT_EQ(storetest::textsInStore(path), QStringList({"un"}));
}
