// Checks the program folder the build made (DVL_PROGRAM_DIR): what the programs read
// from the shipped stores must be there in both languages, and the subjects of the
// built edition (DVL_PROGRAM_CODE) in its interface language.
#include "RequiredCaptions.h"
#include "SubjectContent.h"
#include "WaveFile.h"
#include "TestEnvironment.h"

#include "platform/store/Store.h"
#include "common/edition/Editions.h"
#include "common/schema/Schema.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace contentbuilder;
using platform::OpenMode;
using platform::Store;

namespace {

// Ends in a slash so that captions naming subfolders or files can be appended directly.
QString programFolder() { return testsupport::programDir() + "/"; }

Store openShipped(const QString& relative)
{
    return Store::open(programFolder() + relative, OpenMode::ReadOnly);
}

// row is 1-based, like caption row numbers, so it is looked up at row - 1. The column is the
// interface language of the built edition, pasted into the SQL as a string literal.
QString caption(int row)
{
    const Store store = openShipped("Dravolin.tpl");
    return store.query("SELECT " DVL_INTERFACE_LANGUAGE " FROM tblCaptions ORDER BY rowid")
        .at(static_cast<size_t>(row - 1))[0]
        .toText();
}

// The subjects the built edition ships, as the content sources give them; none for an
// edition the content has no subjects for.
const std::optional<SubjectSet>& editionSubjects()
{
    // Computed once per test run. Folders are scanned by name, and the first subject set that
    // defines an edition with this program code is used.
    static const std::optional<SubjectSet> subjects = [] {
        const QDir folder(testsupport::sourceDir() + "/content/subjects");
        for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const SubjectSetSource set = readSubjectSet(folder.filePath(name));
            if (const Edition* edition = set.edition(DVL_PROGRAM_CODE))
                return std::optional<SubjectSet>(subjectsOfEdition(set, *edition));
        }
        return std::optional<SubjectSet>();
    }();
    return subjects;
}

// Sorted case-insensitively, and so compared with lists sorted the same way.
QStringList filesIn(int folderCaption)
{
    return QDir(programFolder() + caption(folderCaption)).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Only files with the edition's subject extension are listed, so other files in the folder do not
// count as subjects.
QStringList subjectFiles()
{
    if (!editionSubjects()) return {};
    return QDir(programFolder() + caption(kSubjectsFolderRow))
        .entryList({"*." + editionSubjects()->extension}, QDir::Files, QDir::Name);
}

TEST(ShippedTemplate, EveryCaptionTheMainProgramReadsHasBothLanguages)
{
    const Store store = openShipped("Dravolin.tpl");
    const auto rows = store.query("SELECT English, Spanish FROM tblCaptions ORDER BY rowid");
    // Stops before the rows are indexed by caption number if the table is far shorter than
    // expected.
    ASSERT_GE(rows.size(), 150u);
    for (const int row : mainProgramCaptionRows())
        for (const char* language : {"English", "Spanish"})
            EXPECT_FALSE(rows[static_cast<size_t>(row - 1)][language].toText().trimmed().isEmpty())
                << "caption " << row << " " << language;
}

TEST(ShippedTemplate, DataRowsPointWhereTheProgramsLook)
{
    const Store store = openShipped("Dravolin.tpl");
    const auto rows = store.query("SELECT English, Spanish FROM tblCaptions ORDER BY rowid");
    for (const char* language : {"English", "Spanish"}) {
        // Indexes here are 0-based, so rows[93] is caption row 94. Both languages must hold the
        // same site address.
        EXPECT_EQ(rows[93][language].toText(), "https://www.dravolin.example/");
        EXPECT_TRUE(rows[66][language].toText().endsWith(".htm"));  // download page
        EXPECT_TRUE(rows[89][language].toText().endsWith(".htm"));
    }
    // These captions are read in the built edition's own language, since the programs look for
    // these paths in that language.
    EXPECT_TRUE(QFileInfo(programFolder() + caption(kSubjectsFolderRow)).isDir());
    EXPECT_TRUE(QFileInfo(programFolder() + caption(kCustomSubjectsFolderRow)).isDir());
    EXPECT_TRUE(QFileInfo(programFolder() + caption(kOfflinePageRow)).isFile());
}

TEST(ShippedTemplate, HoldsTipsMessagesAndMenuLinks)
{
    const Store store = openShipped("Dravolin.tpl");
    const auto tips = store.query("SELECT * FROM tblTips ORDER BY rowid");
    EXPECT_GE(tips.size(), 10u);
    // Every tip needs non-null, non-empty text in the column of every program code, not just the
    // two interface languages.
    for (const auto& row : tips)
        for (const QString& code : edition::programCodes())
            EXPECT_FALSE(row[code].isNull() || row[code].toText().isEmpty()) << code.toStdString();

    const auto messages = store.query("SELECT English, Spanish, link FROM tblSystemMessages ORDER BY rowid");
    EXPECT_GE(messages.size(), 12u);
    int linked = 0;
    for (const auto& row : messages) {
        EXPECT_FALSE(row["English"].toText().isEmpty() || row["Spanish"].toText().isEmpty());
        // link must be present but may be empty. The check below requires more than half the
        // messages to have one, e.g. 7 of 12.
        EXPECT_FALSE(row["link"].isNull());
        if (!row["link"].toText().isEmpty()) ++linked;
    }
    EXPECT_GT(linked * 2, static_cast<int>(messages.size()));

    const auto menu = store.query("SELECT English, Spanish, link FROM tblMenu ORDER BY rowid");
    EXPECT_GE(menu.size(), 6u);
    for (const auto& row : menu)
        for (const char* column : {"English", "Spanish", "link"}) EXPECT_FALSE(row[column].toText().isEmpty());
}

// The phrase dialog shows both labels one above the other. The English label of the
// second box is the fixed "Translation"; the Spanish one is ours and must tell the
// two boxes apart.
TEST(ShippedTemplate, ThePhraseDialogsSpanishLabelsNameTwoDifferentBoxes)
{
    const Store store = openShipped("Dravolin.tpl");
    const auto rows = store.query("SELECT Spanish FROM tblCaptions ORDER BY rowid");
    // Trailing colon and case are ignored, so "Traducción:" and "traducción" would count as the
    // same label and fail the test.
    const auto label = [&](int row) {
        QString text = rows[static_cast<size_t>(row - 1)][0].toText().trimmed();
        if (text.endsWith(':')) text.chop(1);
        return text.toCaseFolded();
    };
    EXPECT_NE(label(caption::SecondTranslationLabel), label(caption::TranslationLabel));
}

TEST(ShippedTemplate, UserTablesAreEmptyAndTheScoreViewsExist)
{
    const Store store = openShipped("Dravolin.tpl");
    EXPECT_EQ(store.query("SELECT COUNT(*) FROM tblUsers")[0][0].toInt(), 0);
    EXPECT_EQ(store.query("SELECT COUNT(*) FROM tblScores")[0][0].toInt(), 0);
    for (const char* view : {"qryActivities", "qrySubjects"}) {
        // Each view must be defined exactly once, and with the user tables empty it must return no
        // rows.
        EXPECT_EQ(store.query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'view' AND name = ?", {view})[0][0].toInt(), 1);
        EXPECT_TRUE(store.query(QString("SELECT * FROM ") + view).empty());
    }
}

TEST(ShippedSubjects, TheEditionsSubjectsOfTenRecordedPhrasesInItsInterfaceLanguage)
{
    // An edition without subjects must leave the subjects folder empty of files instead of
    // skipping the check.
    if (!editionSubjects()) {
        EXPECT_EQ(filesIn(kSubjectsFolderRow), QStringList()) << "no subjects are written for " DVL_PROGRAM_CODE;
        return;
    }
    const SubjectSet& expected = *editionSubjects();
    EXPECT_GE(expected.subjects.size(), 12u);
    QStringList expectedFiles;
    for (const Subject& subject : expected.subjects) expectedFiles << subject.fileName;
    // Sorted the same way filesIn sorts, so the lists are equal only when the sets of names are
    // equal.
    expectedFiles.sort(Qt::CaseInsensitive);
    EXPECT_EQ(filesIn(kSubjectsFolderRow), expectedFiles);

    for (const Subject& subject : expected.subjects) {
        SCOPED_TRACE(subject.fileName.toStdString());
        // File names must already be lower case.
        EXPECT_EQ(subject.fileName, subject.fileName.toLower());
        const Store store = openShipped(caption(kSubjectsFolderRow) + "/" + subject.fileName);
        const auto properties = store.query("SELECT tProgramCode FROM tblProperties");
        ASSERT_EQ(properties.size(), 1u);
        EXPECT_EQ(properties[0][0].toText(), DVL_PROGRAM_CODE);

        const auto phrases = store.query("SELECT * FROM tblPhrases ORDER BY rowid");
        ASSERT_EQ(phrases.size(), 10u);
        ASSERT_EQ(subject.phrases.size(), 10u);
        for (size_t k = 0; k < phrases.size(); ++k) {
            // Phrases are numbered 1 to 10 in storage order and must match the source texts at the
            // same position.
            EXPECT_EQ(phrases[k]["pkPhraseNo"].toInt(), static_cast<int>(k + 1));
            EXPECT_EQ(phrases[k]["tPhrase"].toText(), subject.phrases[k].phrase);
            EXPECT_EQ(phrases[k]["tTranslation"].toText(), subject.phrases[k].translation);
            EXPECT_EQ(phrases[k]["tTranslation2"].toText(), subject.phrases[k].translation2);
            for (const char* column : {"tPhrase", "tTranslation"})
                EXPECT_FALSE(phrases[k][column].toText().isEmpty());
            // Neither the phrase nor either translation may contain an asterisk.
            for (const char* column : {"tPhrase", "tTranslation", "tTranslation2"})
                EXPECT_FALSE(phrases[k][column].toText().contains('*'));
            QString problem;
            // Each phrase's sound must pass isWaveFile; its reason for refusing is printed with
            // the failure.
            EXPECT_TRUE(isWaveFile(phrases[k]["bsound"].toBlob(), &problem)) << problem.toStdString();
        }
    }
}

TEST(ShippedCustomStore, ItsPhrasesAreInstalledPhrasesWithTheirExactTexts)
{
    if (!editionSubjects()) {
        EXPECT_EQ(filesIn(kCustomSubjectsFolderRow), QStringList()) << "no custom store is written for " DVL_PROGRAM_CODE;
        return;
    }
    const QString folder = caption(kCustomSubjectsFolderRow) + "/";
    // Custom stores use the subject extension with a "v" in front of it.
    const QStringList stores =
        QDir(programFolder() + folder).entryList({"*.v" + editionSubjects()->extension}, QDir::Files);
    ASSERT_FALSE(stores.isEmpty());
    for (const QString& file : stores) {
        const Store custom = openShipped(folder + file);
        const auto groups = custom.query("SELECT * FROM tblParents ORDER BY rowid");
        EXPECT_EQ(groups.size(), 2u);
        for (const auto& group : groups) {
            // Each of the two groups must hold between 1 and 10 phrases, found through its
            // nParent.
            const auto phrases = custom.query("SELECT * FROM tblPhrases WHERE fkParent = ? ORDER BY rowid",
                                              {group["nParent"]});
            EXPECT_GE(phrases.size(), 1u);
            EXPECT_LE(phrases.size(), 10u);
            for (const auto& phrase : phrases) {
                const QString subject = phrase["tfilename"].toText();
                SCOPED_TRACE(subject.toStdString());
                // Every custom phrase must name a subject file the build shipped and match that
                // file's phrase by number, including the exact texts of both translations.
                ASSERT_TRUE(subjectFiles().contains(subject));
                const Store installed = openShipped(caption(kSubjectsFolderRow) + "/" + subject);
                const auto rows = installed.query("SELECT * FROM tblPhrases WHERE pkPhraseNo = ?", {phrase["nPhraseNo"]});
                ASSERT_EQ(rows.size(), 1u);
                for (const char* column : {"tPhrase", "tTranslation", "tTranslation2"})
                    EXPECT_EQ(phrase[column].toText(), rows[0][column].toText()) << column;
            }
        }
    }
}

TEST(ShippedOfflinePage, IsSelfContained)
{
    const QString page = QString::fromUtf8(testsupport::readFile(programFolder() + caption(kOfflinePageRow)));
    ASSERT_TRUE(page.contains("<html"));
    // The page may load nothing and link nowhere, so it must work with no network and no other
    // files.
    for (const char* external : {"src=", "<link", "url(", "@import", "<script", "href="})
        EXPECT_FALSE(page.contains(external, Qt::CaseInsensitive)) << external;
    // With href= forbidden, the site address can only appear as plain text.
    EXPECT_TRUE(page.contains("https://www.dravolin.example/"));
}

}  // namespace
