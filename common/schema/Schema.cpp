/*
 * Creates the SQL tables of each kind of store through platform::Store's executeScript and
 * execute. createTemplateStore writes the caption, message and menu tables, builds tblTips with
 * one TEXT column per program code in table order, then adds the user tables. createSubjectStore
 * also writes the single tblProperties row that names its program code. The CREATE statements
 * carry no IF NOT EXISTS, so each function expects a store that lacks these tables.
 */
#include "common/schema/Schema.h"

#include "common/edition/Editions.h"

#include <QStringList>

namespace schema {

bool isCaptionColumn(const QString& interfaceLanguage)
{
    // Delegates to findInterfaceLanguage, so the accepted set is exactly the two InterfaceLanguage
    // spellings, and "spanish" is refused.
    return edition::findInterfaceLanguage(interfaceLanguage).has_value();
}

void createUserTables(platform::Store& store)
{
    // Keys are never reused: a score row's key breaks ties in the top ten, and a
    // learner's key identifies them in the sign-in list.
    store.executeScript(R"sql(
        CREATE TABLE tblUsers (
            pkStudentID INTEGER PRIMARY KEY AUTOINCREMENT,
            tFirstname  TEXT,
            tLastname   TEXT,
            tPassword   TEXT,
            nIcon       INTEGER
        );
        CREATE TABLE tblScores (
            pkScoreID   INTEGER PRIMARY KEY AUTOINCREMENT,
            tName       TEXT,
            numberScore INTEGER,
            textScore   TEXT,
            nDate       TEXT,
            nTime       TEXT,
            tSubject    TEXT,
            tActivity   TEXT
        );
        CREATE INDEX idxScoresGroup ON tblScores (tActivity, tSubject);
        CREATE VIEW qryActivities AS
            SELECT DISTINCT tActivity FROM tblScores WHERE tActivity IS NOT NULL ORDER BY tActivity;
        CREATE VIEW qrySubjects AS
            SELECT DISTINCT tSubject FROM tblScores WHERE tSubject IS NOT NULL ORDER BY tSubject;
    )sql");
}

void createTemplateStore(platform::Store& store)
{
    QStringList tipColumns;
    // Codes "dvlspa" and "dvlfre" yield the columns "dvlspa TEXT, dvlfre TEXT", so each new
    // edition row adds a tip column. The codes are lower-case letters only and are spliced in
    // unquoted.
    for (const QString& code : edition::programCodes()) tipColumns << code + " TEXT";
    store.executeScript(R"sql(
        CREATE TABLE tblCaptions (English TEXT, Spanish TEXT);
        CREATE TABLE tblSystemMessages (English TEXT, Spanish TEXT, link TEXT);
        CREATE TABLE tblMenu (English TEXT, Spanish TEXT, link TEXT);
    )sql");
    // This runs as a separate script because the column list is only known at run time, from the
    // edition table.
    store.executeScript("CREATE TABLE tblTips (" + tipColumns.join(", ") + ");");
    // Run last, so the template also carries the empty user tables and both views.
    createUserTables(store);
}

void createSubjectStore(platform::Store& store, const QString& programCode)
{
    store.executeScript(R"sql(
        CREATE TABLE tblPhrases (
            pkPhraseNo    INTEGER PRIMARY KEY,
            tPhrase       TEXT,
            tTranslation  TEXT,
            tTranslation2 TEXT,
            bsound        BLOB
        );
        CREATE TABLE tblProperties (tProgramCode TEXT);
    )sql");
    // The program code is a bound parameter, so its text never becomes part of the SQL.
    store.execute("INSERT INTO tblProperties (tProgramCode) VALUES (?)", {programCode});
}

void createCustomStore(platform::Store& store)
{
    // The group name is read by position (second column) only.
    store.executeScript(R"sql(
        CREATE TABLE tblParents (
            nParent INTEGER PRIMARY KEY AUTOINCREMENT,
            tName   TEXT
        );
        CREATE TABLE tblPhrases (
            pkPhraseNo    INTEGER PRIMARY KEY AUTOINCREMENT,
            fkParent      INTEGER NOT NULL,
            tfilename     TEXT,
            nPhraseNo     INTEGER,
            tPhrase       TEXT,
            tTranslation  TEXT,
            tTranslation2 TEXT
        );
        CREATE INDEX idxPhrasesParent ON tblPhrases (fkParent);
    )sql");
}

void createActivityConfigStore(platform::Store& store)
{
    // tblCaptions has the same two interface-language columns that isCaptionColumn accepts, and
    // tblImages holds one blob column per interface language.
    store.executeScript(R"sql(
        CREATE TABLE tblCaptions (English TEXT, Spanish TEXT);
        CREATE TABLE tblImages (bEnglish BLOB, bSpanish BLOB);
    )sql");
}

}  // namespace schema
