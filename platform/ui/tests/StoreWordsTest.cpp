// What a learner reads when a store fails: our own words in the interface
// language, never the store engine's English, which goes to stderr instead.
#include "platform/store/Store.h"
#include "platform/store/StoreErrors.h"
#include "platform/ui/QtTranslations.h"

#include "TestEnvironment.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// English a message shows only when it passes the engine's text on.
const char* const kEngineWords[] = {"database", "malformed", "disk", "locked", "unable", "attempt", "file is"};

// A case-insensitive substring test: any of these letter runs anywhere in the message fails the
// test.
void expectNoEngineWords(const QString& message)
{
    for (const char* word : kEngineWords)
        EXPECT_FALSE(message.contains(QLatin1String(word), Qt::CaseInsensitive)) << message.toStdString();
}

// message holds the learner's text from the exception, and stderrText holds what was written to
// stderr while the action ran.
struct Failure {
    QString message;
    QString stderrText;
};

template <typename Act>
Failure failureOf(Act act)
{
    Failure failure;
    // Only StoreException is caught, so any other exception leaves the test. If act returns
    // normally, the test fails and message stays empty.
    failure.stderrText = testsupport::captureStderr([&] {
        try {
            act();
            ADD_FAILURE() << "no failure";
        } catch (const StoreException& error) {
            failure.message = error.text();
        }
    });
    return failure;
}

// A store whose first page, where its tables are listed, is overwritten.
QString damagedStore(const QString& path)
{
    {
        // The inner scope closes the store before its file is reopened and overwritten.
        Store store = Store::create(path);
        store.executeScript("CREATE TABLE tblPhrases (tPhrase TEXT); INSERT INTO tblPhrases VALUES ('rouge');");
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    // The first 100 bytes, SQLite's file header, are left whole so the file still reads as a
    // database. The 200 bytes after them are overwritten, and the expected result is "malformed"
    // rather than "not a database".
    file.seek(100);
    file.write(QByteArray(200, '\xee'));
    return path;
}

class StoreWords : public ::testing::Test {
protected:
    // Every test here runs with Spanish loaded. TearDown goes back to English so later tests in
    // the process see English, and its result is not checked.
    void SetUp() override { ASSERT_TRUE(ui::loadQtTranslations(QLocale::Spanish)); }
    void TearDown() override { ui::loadQtTranslations(QLocale::English); }
};

}  // namespace

TEST_F(StoreWords, ADamagedOrForeignFileReadsInSpanishAndTheEngineTextGoesToStderr)
{
    const QString folder = testsupport::makeFolder("store-words");
    // 400 copies of a 13-byte line make a 5200-byte text file with content that is not a database.
    const QString letter = testsupport::writeFile(folder + "colores.fra", QByteArray("Querida Ana:\n").repeated(400));
    const QString damaged = damagedStore(folder + "ropa.fra");
    struct Case {
        QString path;
        OpenMode mode;
        const char* words;
        const char* engine;
    };
    // Each file is opened in both modes, and the two modes must give the same words.
    const Case cases[] = {
        {letter, OpenMode::ReadOnly, "el archivo no es un archivo de datos de este programa", "file is not a database"},
        {letter, OpenMode::ReadWrite, "el archivo no es un archivo de datos de este programa", "file is not a database"},
        {damaged, OpenMode::ReadOnly, "el archivo está dañado", "malformed"},
        {damaged, OpenMode::ReadWrite, "el archivo está dañado", "malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Failure failure = failureOf([&] { Store::open(c.path, c.mode); });
        // The expected form is the Spanish prefix, the path in double quotes, a colon and a space,
        // then the words for the cause.
        EXPECT_EQ(failure.message, "No se puede abrir el archivo de datos \"" + c.path + "\": " + c.words);
        expectNoEngineWords(failure.message);
        EXPECT_TRUE(failure.stderrText.contains(c.engine)) << failure.stderrText.toStdString();
        // The path goes to stderr as well as the engine's text, so the logged line names the file.
        EXPECT_TRUE(failure.stderrText.contains(c.path)) << failure.stderrText.toStdString();
    }
}

// A statement that fails for a reason a learner can meet names the file, not the SQL.
TEST_F(StoreWords, AFailedStatementSaysWhatWentWrongAndLeavesTheSqlToStderr)
{
    const QString path = testsupport::makeFolder("store-words") + "Users.dat";
    {
        Store store = Store::create(path);
        store.executeScript("CREATE TABLE tblUsers (tName TEXT);");
    }
    // Opened read-only, so the INSERT below fails with the read-only result.
    Store reader = Store::open(path, OpenMode::ReadOnly);
    const Failure failure = failureOf([&] { reader.execute("INSERT INTO tblUsers (tName) VALUES ('Ana')"); });
    EXPECT_EQ(failure.message,
              "No se puede usar el archivo de datos \"" + path + "\": no se puede escribir en el archivo ni en su carpeta");
    expectNoEngineWords(failure.message);
    // The SQL is kept out of the learner's text, and the stderr checks below find it there.
    EXPECT_FALSE(failure.message.contains("INSERT"));
    EXPECT_TRUE(failure.stderrText.contains("readonly database")) << failure.stderrText.toStdString();
    EXPECT_TRUE(failure.stderrText.contains("INSERT INTO tblUsers")) << failure.stderrText.toStdString();

    // A fault of the program itself keeps the engine's text: it names what to mend.
    const Failure fault = failureOf([&] { reader.query("SELECT * FROM tblMissing"); });
    // A missing table is a program fault, so the message keeps the engine's own words.
    EXPECT_TRUE(fault.message.contains("no such table: tblMissing")) << fault.message.toStdString();
}

TEST_F(StoreWords, EveryResultALearnerCanMeetHasItsOwnWords)
{
    struct Case {
        int code;
        const char* words;
    };
    // Several codes share one text: BUSY and LOCKED, CANTOPEN and PERM. The extended codes
    // READONLY_DIRECTORY and IOERR_WRITE are mapped as well.
    const Case cases[] = {
        {SQLITE_NOTADB, "el archivo no es un archivo de datos de este programa"},
        {SQLITE_CORRUPT, "el archivo está dañado"},
        {SQLITE_CANTOPEN, "no se puede acceder al archivo; compruebe que está en su sitio y que tiene permiso para leerlo"},
        {SQLITE_PERM, "no se puede acceder al archivo; compruebe que está en su sitio y que tiene permiso para leerlo"},
        {SQLITE_READONLY, "no se puede escribir en el archivo ni en su carpeta"},
        {SQLITE_READONLY_DIRECTORY, "no se puede escribir en el archivo ni en su carpeta"},
        {SQLITE_FULL, "el disco está lleno"},
        {SQLITE_IOERR_WRITE, "no se pudo leer o escribir en el disco"},
        {SQLITE_BUSY, "otro programa está usando el archivo; vuelva a intentarlo dentro de un momento"},
        {SQLITE_LOCKED, "otro programa está usando el archivo; vuelva a intentarlo dentro de un momento"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(sqlite3_errstr(c.code));
        // With a null handle, the words can come only from the result code itself.
        const Failure failure = failureOf([&] { detail::throwStoreError(nullptr, c.code, "No se puede abrir el archivo de datos", "/datos/Users.dat"); });
        EXPECT_EQ(failure.message, QString("No se puede abrir el archivo de datos \"/datos/Users.dat\": ") + c.words);
        // sqlite3_errstr gives the engine's English for the code, and none of it may reach the
        // learner.
        EXPECT_FALSE(failure.message.contains(sqlite3_errstr(c.code))) << failure.message.toStdString();
    }
}
