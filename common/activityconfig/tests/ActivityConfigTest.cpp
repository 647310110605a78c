/*
 * Tests readCaptions, readButtonPictures and configStoreName against stores that makeConfig builds
 * in test folders. The tests cover row order and rows out of range, descriptive refusals of
 * unreadable stores and bad languages, null cells, stores short of the last row read, paths that
 * are no regular file, and which picture rows are used.
 */
#include "common/activityconfig/ActivityConfig.h"

#include "NamedPipe.h"
#include "TestEnvironment.h"
#include "platform/store/Store.h"
#include "common/schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

using namespace activityconfig;

namespace {

using Cell = platform::Value;

// A configuration store with the shipped layout and the given caption rows.
QString makeConfig(const std::vector<std::pair<Cell, Cell>>& captions,
                   const std::vector<std::pair<Cell, Cell>>& images = {})
{
    const QString path = testsupport::makeFolder("Activities") + "02studybook.cfg";
    platform::Store store = platform::Store::create(path);
    schema::createActivityConfigStore(store);
    // Each English and Spanish pair becomes one row, so the k-th pair is caption k of each
    // language.
    for (const auto& [english, spanish] : captions) {
        store.execute("INSERT INTO tblCaptions (English, Spanish) VALUES (?, ?)", {english, spanish});
    }
    for (const auto& [english, spanish] : images) {
        store.execute("INSERT INTO tblImages (bEnglish, bSpanish) VALUES (?, ?)", {english, spanish});
    }
    return path;
}

}  // namespace

TEST(ActivityConfig, ReadsEveryRowOfTheInterfaceLanguageInStoreOrder)
{
    std::vector<std::pair<Cell, Cell>> rows;
    for (int k = 1; k <= 20; ++k) rows.emplace_back(QString("en %1").arg(k), QString("es %1").arg(k));
    // Index 4 is caption 5, which reads back as "" in English and "es 5" in Spanish.
    rows[4] = {Cell(QString()), Cell("es 5")};  // an empty English text is an empty caption
    const QString path = makeConfig(rows);

    const Captions english = readCaptions(path, "English");
    ASSERT_EQ(english.count(), 20);
    EXPECT_EQ(english(1), "en 1");
    EXPECT_EQ(english(5), "");
    EXPECT_EQ(english(20), "en 20");
    // Rows outside 1..count, here 0 and 21, read as empty text instead of failing.
    EXPECT_EQ(english(0), "");
    EXPECT_EQ(english(21), "");

    const Captions spanish = readCaptions(path, "Spanish");
    EXPECT_EQ(spanish(2), "es 2");
    EXPECT_EQ(spanish(5), "es 5");
}

TEST(ActivityConfig, RefusesWhatCannotBeReadWithADescription)
{
    // Only the language cases read this valid store; the other cases fail on the store itself.
    const QString good = makeConfig({{"Quit", "Salir"}, {"Studybook", "Libro"}});
    struct Case {
        const char* name;
        QString path;
        QString language;
    };
    const QString folder = testsupport::makeFolder("other");
    const QString notAStore = testsupport::writeFile(folder + "bad.cfg", "this is not a store");
    const QString missing = folder + "missing.cfg";
    const QString empty = folder + "empty.cfg";
    {
        platform::Store store = platform::Store::create(empty);
        schema::createActivityConfigStore(store);
    }
    const QString noTable = folder + "notable.cfg";
    // Holds a table but no tblCaptions, so the failure comes from the query, not from the open.
    platform::Store::create(noTable).executeScript("CREATE TABLE other (x TEXT);");

    // The last three language cases show that the column name is never built from the caller's
    // text: an injected clause, an empty name and a million letters are all refused before any SQL
    // runs.
    const std::vector<Case> cases{
        {"missing file", missing, "English"},
        {"not a store", notAStore, "English"},
        {"no caption table", noTable, "English"},
        {"no rows", empty, "English"},
        {"unknown language", good, "French"},
        {"column name taken from data", good, "English FROM tblCaptions; --"},
        {"empty language", good, ""},
        {"a language line of a million letters", good, QString(1'000'000, QChar('E'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readCaptions(c.path, c.language);
            ADD_FAILURE() << "read";
        } catch (const ConfigError& error) {
            EXPECT_FALSE(error.text().isEmpty());
            // The limit holds even for the million-letter language, whose message quotes only the
            // start of it.
            EXPECT_LT(error.text().size(), 400) << "a message quotes only the start of a value";
        }
    }
    EXPECT_TRUE(QFileInfo::exists(notAStore));  // a store that cannot be read is never deleted
    EXPECT_FALSE(QFileInfo::exists(missing));   // nor made
}

TEST(ActivityConfig, ANullCellInTheColumnReadFailsTheWholeLoadButNotTheOtherLanguage)
{
    const QString path = makeConfig({{"Quit", "Salir"}, {"Studybook", Cell()}, {"Go", "Vamos"}});
    // The English column has no null, so all three of its rows load.
    EXPECT_EQ(readCaptions(path, "English").count(), 3);
    try {
        readCaptions(path, "Spanish");
        ADD_FAILURE() << "read";
    } catch (const ConfigError& error) {
        // The Spanish null sits in row 2, and the message names that row.
        EXPECT_TRUE(error.text().contains("row 2")) << error.text().toStdString();
    }
}

TEST(ActivityConfig, AStoreShortOfTheLastRowTheProgramReadsFailsTheLoad)
{
    // A store of an older program: three rows where the program reads four.
    const QString path = makeConfig({{"Quit", "Salir"}, {"Studybook", "Libro"}, {"", ""}});
    EXPECT_EQ(readCaptions(path, "Spanish", 3).count(), 3);  // an empty last row is still a row
    for (const char* language : {"English", "Spanish"}) {
        SCOPED_TRACE(language);
        try {
            // With lastRow 4, both languages report row 4 as missing, using the plural "3 rows".
            readCaptions(path, language, 4);
            ADD_FAILURE() << "read";
        } catch (const ConfigError& error) {
            EXPECT_EQ(error.text(), "Caption row 4 of " + path + " is missing: the store holds 3 rows");
        }
    }
    QFile::remove(path);
    const QString oneRow = makeConfig({{"Quit", "Salir"}});
    try {
        // A single row read against lastRow 2 picks the singular "1 row" wording.
        readCaptions(oneRow, "English", 2);
        ADD_FAILURE() << "read";
    } catch (const ConfigError& error) {
        EXPECT_TRUE(error.text().endsWith("the store holds 1 row")) << error.text().toStdString();
    }
}

// Neither the captions nor the pictures wait on a named pipe in place of the store.
TEST(ActivityConfig, AStoreThatIsNoRegularFileIsRefusedAtOnce)
{
    const QString folder = testsupport::makeFolder("Activities");
    // A named pipe and a folder take the place of the store file; pipe.hangs must report that
    // neither read blocked.
    const testsupport::NamedPipe pipe(folder + "05jumbler.cfg");
    QDir().mkdir(folder + "06hunchword.cfg");
    for (const QString& path : {pipe.path(), folder + "06hunchword.cfg"}) {
        SCOPED_TRACE(path.toStdString());
        for (const auto& read : std::vector<std::function<void()>>{[&] { readCaptions(path, "English"); },
                                                                   [&] { readButtonPictures(path, "Spanish"); }}) {
            QString refusal;
            EXPECT_FALSE(pipe.hangs([&] {
                try {
                    read();
                } catch (const ConfigError& error) {
                    refusal = error.text();
                }
            }));
            // Both reads fail when the store is opened, so the refusal is the store layer's
            // "Cannot open store" message, passed on unchanged by openStore.
            EXPECT_TRUE(refusal.startsWith("Cannot open store \"" + path + "\": ")) << refusal.toStdString();
        }
    }
}

TEST(ActivityConfig, ButtonPicturesComeFromTheLanguageColumnRowsOneAndTwo)
{
    // Three picture rows are written, but only the first two are read, so the "X" pictures never
    // come back.
    const QString path = makeConfig({{"a", "b"}},
                                    {{QByteArray("EN-N"), QByteArray("ES-N")},
                                     {QByteArray("EN-H"), QByteArray("ES-H")},
                                     {QByteArray("EN-X"), QByteArray("ES-X")}});
    const ButtonPictures english = readButtonPictures(path, "English");
    EXPECT_EQ(english.normal, "EN-N");
    EXPECT_EQ(english.highlighted, "EN-H");
    const ButtonPictures spanish = readButtonPictures(path, "Spanish");
    EXPECT_EQ(spanish.normal, "ES-N");
    EXPECT_EQ(spanish.highlighted, "ES-H");

    EXPECT_THROW(readButtonPictures(path, "German"), ConfigError);
    const QString onePicture = testsupport::makeFolder("one") + "x.cfg";
    {
        platform::Store store = platform::Store::create(onePicture);
        schema::createActivityConfigStore(store);
        // This one row gives English a normal picture but no highlighted one, so English fails on
        // row 2, and Spanish fails on row 1 because its cell is null.
        store.execute("INSERT INTO tblImages (bEnglish, bSpanish) VALUES (?, ?)", {QByteArray("N"), Cell()});
    }
    EXPECT_THROW(readButtonPictures(onePicture, "English"), ConfigError);
    EXPECT_THROW(readButtonPictures(onePicture, "Spanish"), ConfigError);
}

TEST(ActivityConfig, TheStoreIsNamedAfterTheProgram)
{
    EXPECT_EQ(configStoreName("05jumbler"), "05jumbler.cfg");
    EXPECT_TRUE(schema::isCaptionColumn("English"));
    EXPECT_TRUE(schema::isCaptionColumn("Spanish"));
    // Caption columns are matched with case, so "english" is not one.
    EXPECT_FALSE(schema::isCaptionColumn("english"));
}
