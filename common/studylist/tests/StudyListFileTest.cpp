/*
 * Tests how the writer and the reader of the study list file handle round trips, exact layout and
 * refusals. Most tests write a valid three-phrase list, split the file into lines with fileLines,
 * change or cut some of them, write them back to the same path with writeLines and read the
 * result. Indices in those QStringLists count from 0: lines[7] is the count line and lines[15] is
 * the first line of phrase 1. asRead clears the fields the file does not hold, so a read list can
 * be compared with the list that was written.
 */
#include "common/studylist/StudyListFile.h"

#include "NamedPipe.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace studylist;
using testsupport::makeFolder;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

StudyPhrase makePhrase(int number, const QString& text)
{
    StudyPhrase phrase;
    phrase.number = number;
    phrase.phrase = text;
    phrase.translation = "translation of " + text;
    // Odd slots get an empty second translation, so both empty and filled values are written.
    phrase.translation2 = number % 2 ? QString() : "second " + text;
    phrase.soundPath = "/tmp/dravolin-0/~dvl77" + QString::number(number) + ".wav";
    return phrase;
}

StudyList makeList(int phraseCount)
{
    StudyList list;
    list.instanceHandle = "77";
    list.programCode = "dvlfre";
    list.productTitle = "Lessondesk French";
    list.interfaceLanguage = edition::InterfaceLanguage::English;
    list.targetLanguage = "French";
    list.userName = "Ann Lee";
    list.subjectTitle = "Animals";
    list.userStorePath = "/home/ann/data/Users.dat";
    // makeList(0) and makeList(11) give lists that the writer must refuse.
    for (int n = 1; n <= phraseCount; ++n) list.phrases.push_back(makePhrase(n, "mot " + QString::number(n)));
    return list;
}

// What the reader gives back for a list written by the writer: the file keeps no
// subject file and no key.
StudyList asRead(StudyList list)
{
    for (StudyPhrase& phrase : list.phrases) {
        phrase.subjectFile.clear();
        phrase.key = 0;
    }
    return list;
}

QString studyListPath() { return makeFolder("handoff") + "~dvl77.txt"; }

QStringList fileLines(const QString& path)
{
    // Since every line, the last one included, ends in CR LF, the split leaves one empty string at
    // the end.
    QStringList lines = QString::fromUtf8(readFile(path)).split("\r\n");
    lines.removeLast();  // after the last CR LF
    return lines;
}

// A well-formed file of three phrases, line by line, for tests that cut or change it.
QStringList threePhraseLines()
{
    const QString path = studyListPath();
    // The file comes from the writer itself, so each test starts from a file the reader accepts.
    EXPECT_TRUE(write(path, makeList(3)).ok());
    return fileLines(path);
}

QString writeLines(const QStringList& lines, const QString& ending = "\r\n")
{
    // ending lets a test leave out the final CR LF; no lines with an empty ending give a zero-byte
    // file.
    return writeFile(studyListPath(), (lines.join("\r\n") + ending).toUtf8());
}

}  // namespace

TEST(StudyListFile, RoundTripKeepsCommasQuotesApostrophesAndNonAsciiInEveryValue)
{
    StudyList list;
    list.instanceHandle = "4711";
    list.programCode = "dvlfre";
    list.productTitle = "Lessondesk, édition française";
    list.interfaceLanguage = edition::InterfaceLanguage::Spanish;
    list.targetLanguage = "Français";
    list.userName = "José, María O'Neil";
    list.subjectTitle = "À table, s'il vous plaît";
    list.userStorePath = "/home/zoë/Données, été/Lessondesk/Users.dat";
    list.spare = {"EMPTY", "EMPTY", "vide, ça", "EMPTY", "EMPTY"};
    // All ten slots are filled, the largest list allowed, and slot 3 has an empty second
    // translation.
    for (int n = 1; n <= 10; ++n) {
        StudyPhrase phrase;
        phrase.number = n;
        phrase.phrase = QString("l'œuf n°%1, \"le\" plus frais").arg(n);
        phrase.translation = QString("the egg, \"no. %1\"").arg(n);
        phrase.translation2 = n == 3 ? QString() : QString("\"Ei\" – %1, ß").arg(n);
        phrase.soundPath = QString("/tmp/dravolin-0/dossier, été/~dvl4711%1.wav").arg(n);
        list.phrases.push_back(phrase);
    }
    const QString path = studyListPath();
    ASSERT_TRUE(write(path, list).ok());

    const ReadResult result = read(path);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The result is compared with asRead because the file stores neither the subject file nor the
    // key.
    EXPECT_EQ(*result.list, asRead(list));
}

TEST(StudyListFile, WritesFifteenHeaderLinesThenFourQuotedLinesPerPhraseWithCrLf)
{
    const QString path = studyListPath();
    ASSERT_TRUE(write(path, makeList(1)).ok());
    // The exact bytes for one phrase: the count line is "1", the spare lines hold their "EMPTY"
    // defaults, the reserved line holds "0", and the empty second translation is written as two
    // quotes.
    EXPECT_EQ(readFile(path),
              "77\r\ndvlfre\r\nLessondesk French\r\nEnglish\r\nFrench\r\nAnn Lee\r\nAnimals\r\n1\r\n"
              "/home/ann/data/Users.dat\r\nEMPTY\r\nEMPTY\r\nEMPTY\r\nEMPTY\r\nEMPTY\r\n0\r\n"
              "\"mot 1\"\r\n\"translation of mot 1\"\r\n\"\"\r\n\"/tmp/dravolin-0/~dvl771.wav\"\r\n");

    ASSERT_TRUE(write(path, makeList(10)).ok());
    // 15 header lines plus 4 lines for each of 10 phrases gives 55.
    EXPECT_EQ(fileLines(path).size(), 55);
    const ReadResult result = read(path);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // makeList leaves the subject file empty and the key at 0, so it equals what the reader
    // returns without asRead.
    EXPECT_EQ(*result.list, makeList(10));
}

TEST(StudyListFile, LineBreaksInsideValuesAreWrittenAsBlanks)
{
    StudyList list = makeList(2);
    list.subjectTitle = "Food\nand drink";
    list.userName = "Ann\r\nLee";
    list.phrases[0].phrase = "bon\r\nappétit";
    list.phrases[0].translation = "enjoy\ryour\u2029meal";
    list.phrases[1].translation2 = "two\n\nlines";
    const QString path = studyListPath();
    ASSERT_TRUE(write(path, list).ok());
    // 15 + 4 * 2 = 23 lines: none of the line breaks inside a value added a line to the file.
    EXPECT_EQ(fileLines(path).size(), 15 + 4 * 2);

    const ReadResult result = read(path);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.list->subjectTitle, "Food and drink");
    EXPECT_EQ(result.list->userName, "Ann Lee");
    EXPECT_EQ(result.list->phrases[0].phrase, "bon appétit");
    EXPECT_EQ(result.list->phrases[0].translation, "enjoy your meal");
    // Each of the two LFs becomes a blank, which gives two blanks in a row.
    EXPECT_EQ(result.list->phrases[1].translation2, "two  lines");
}

TEST(StudyListFile, HeaderValuesLoseOnlyTheirLeadingBlanks)
{
    QStringList lines = threePhraseLines();
    lines[3] = "  Spanish";
    lines[5] = "  \tAnn Lee ";
    lines[6] = " École, niveau 1";
    const ReadResult result = read(writeLines(lines));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The trailing blank stays because only leading blanks are dropped.
    EXPECT_EQ(result.list->userName, "Ann Lee ");
    EXPECT_EQ(result.list->subjectTitle, "École, niveau 1");
    EXPECT_EQ(result.list->interfaceLanguage, edition::InterfaceLanguage::Spanish);
}

TEST(StudyListFile, AnInterfaceLanguageOtherThanEnglishOrSpanishIsRefused)
{
    // The list covers a translated name, a lowercase name, a trailing blank, an edition language
    // that is not an interface language, and an empty line.
    for (const char* languageLine : {"Español", "spanish", "Spanish ", "French", ""}) {
        QStringList lines = threePhraseLines();
        lines[3] = languageLine;
        const ReadResult result = read(writeLines(lines));
        EXPECT_FALSE(result.ok()) << languageLine;
        EXPECT_TRUE(result.error.contains("English or Spanish")) << result.error.toStdString();
    }
}

TEST(StudyListFile, PhraseLineIsTheTextBetweenItsFirstAndLastQuote)
{
    QStringList lines = threePhraseLines();
    // The blanks outside the outer quotes are dropped and the inner quotes are kept.
    lines[15] = "  \"say \"hi\", then go\"  ";
    // Three quotes give a single quote, and two quotes give an empty text.
    lines[16] = "\"\"\"";
    lines[17] = "\"\"";
    const ReadResult result = read(writeLines(lines));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.list->phrases[0].phrase, "say \"hi\", then go");
    EXPECT_EQ(result.list->phrases[0].translation, "\"");
    EXPECT_EQ(result.list->phrases[0].translation2, "");
}

TEST(StudyListFile, CountLineGivesHowManyPhrasesAreRead)
{
    const struct {
        const char* countLine;
        int expected;
    } cases[] = {{"2", 2}, {"  2", 2}, {"2 phrases", 2}, {"+3", 3}, {"1.5", 2}, {"2.5", 2}};
    for (const auto& c : cases) {
        QStringList lines = threePhraseLines();
        lines[7] = c.countLine;
        const ReadResult result = read(writeLines(lines));
        ASSERT_TRUE(result.ok()) << c.countLine << ": " << result.error.toStdString();
        EXPECT_EQ(result.list->phraseCount(), c.expected) << c.countLine;
        // Phrases are numbered 1 to the count in file order.
        EXPECT_EQ(result.list->phrases.back().number, c.expected);
    }
}

TEST(StudyListFile, CountOutsideOneToTenIsRefused)
{
    // "0", "" and "ten" give 0, "-1" gives -1, "11" gives 11, and the long run of nines is held to
    // 11; all fall outside 1 to 10.
    for (const char* countLine : {"0", "11", "-1", "", "ten", "99999999999999999999999"}) {
        QStringList lines = threePhraseLines();
        lines[7] = countLine;
        // 36 extra quoted lines mean the count check refuses the file, not a file that ends too
        // early.
        for (int n = 0; n < 9; ++n) lines << "\"x\"" << "\"y\"" << "\"z\"" << "\"w\"";  // enough lines for any count
        const ReadResult result = read(writeLines(lines));
        EXPECT_FALSE(result.ok()) << countLine;
        EXPECT_TRUE(result.error.contains("1 to 10")) << result.error.toStdString();
    }
}

TEST(StudyListFile, AHugeCountLineIsRefusedQuotingOnlyItsStart)
{
    QStringList lines = threePhraseLines();
    // Ten million digits would overflow any integer type; the message must quote only the start of
    // the line.
    lines[7] = QString(10'000'000, QChar('9'));
    const ReadResult result = read(writeLines(lines));
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains("9999999999...")) << result.error.left(300).toStdString();
    EXPECT_LT(result.error.size(), 300) << "the message quotes a few dozen characters of the line";
}

TEST(StudyListFile, WriterRefusesNoPhrasesOrMoreThanTen)
{
    for (int count : {0, 11}) {
        const QString path = studyListPath();
        const WriteResult result = write(path, makeList(count));
        EXPECT_FALSE(result.ok()) << count;
        // A refused list leaves no file at the path.
        EXPECT_FALSE(QFile::exists(path)) << count;
    }
}

TEST(StudyListFile, FileCutShortIsRefused)
{
    const QStringList whole = threePhraseLines();
    const struct {
        const char* what;
        QStringList lines;
    } cases[] = {
        {"empty file", {}},
        {"inside the header", whole.mid(0, 9)},
        {"after the header", whole.mid(0, 15)},
        {"inside the second phrase", whole.mid(0, 21)},
        {"before the last line", whole.mid(0, 26)},
        {"inside the last line", whole.mid(0, 26) << whole[26].left(8)},
    };
    for (const auto& c : cases) {
        // An empty list gets no line end either, which gives a zero-byte file.
        const ReadResult result = read(writeLines(c.lines, c.lines.isEmpty() ? "" : "\r\n"));
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_FALSE(result.error.isEmpty()) << c.what;
    }

    // Only the final line end missing: everything counted is there.
    const ReadResult result = read(writeLines(whole, ""));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.list->phraseCount(), 3);
}

TEST(StudyListFile, APhraseOrTranslationLongerThanTheLimitIsRefusedQuotingOnlyItsStart)
{
    // Texts at 65, 66 and 10,000 units test the exact limit, one unit over it, and a very long
    // text.
    const QString atLimit(kMaxPhraseLength, QChar('a'));
    const QString overLimit = QString(kMaxPhraseLength, QChar('b')) + 'c';
    const QString huge(10'000, QChar('d'));
    // Lines 16.. hold phrase, translation, second translation, sound path of phrase 1.
    const struct {
        int line;
        QString text;
        bool refused;
    } cases[] = {
        {15, atLimit, false}, {16, atLimit, false}, {17, atLimit, false},
        {15, overLimit, true}, {16, overLimit, true}, {17, overLimit, true},
        {15, huge, true},
        {18, huge, false},  // a sound path is no phrase
    };
    for (const auto& c : cases) {
        QStringList lines = threePhraseLines();
        lines[c.line] = '"' + c.text + '"';
        const ReadResult result = read(writeLines(lines));
        EXPECT_EQ(result.ok(), !c.refused) << c.line << " " << c.text.size();
        if (!c.refused) continue;
        EXPECT_TRUE(result.error.contains("longer than 65")) << result.error.toStdString();
        // The message holds the first ten characters of the text and stays under 300 characters.
        EXPECT_TRUE(result.error.contains(c.text.left(10))) << result.error.toStdString();
        EXPECT_LT(result.error.size(), 300) << "the message quotes a few dozen characters of the text";
    }
}

TEST(StudyListFile, AnAccentWrittenAsItsOwnCodePointIsReadJoinedToItsLetter)
{
    QStringList lines = threePhraseLines();
    // An e followed by a separate accent code point must read back as the single accented letter.
    const QString decomposed = QStringLiteral("caf") + QChar('e') + QChar(0x0301);
    lines[15] = '"' + decomposed + '"';
    lines[16] = '"' + decomposed + '"';
    lines[17] = '"' + decomposed + '"';
    const ReadResult result = read(writeLines(lines));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QString composed = QStringLiteral("caf") + QChar(0x00E9);
    EXPECT_EQ(result.list->phrases[0].phrase, composed);
    EXPECT_EQ(result.list->phrases[0].translation, composed);
    EXPECT_EQ(result.list->phrases[0].translation2, composed);
}

TEST(StudyListFile, MissingFileOrFolderIsRefusedNamingThePath)
{
    const QString folder = makeFolder("handoff");
    // Both a missing file and a path that names a folder are refused, and the message names the
    // path.
    for (const QString& path : {folder + "~dvl1.txt", folder}) {
        const ReadResult result = read(path);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
    }
}

TEST(StudyListFile, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
    const testsupport::NamedPipe pipe(makeFolder("handoff") + "~dvl1.txt");
    ReadResult result;
    // read must return rather than hang waiting for a writer to open the pipe.
    EXPECT_FALSE(pipe.hangs([&] { result = read(pipe.path()); }));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(pipe.path()) && result.error.contains("not a regular file"))
        << result.error.toStdString();
}

TEST(StudyListFile, WriteReplacesAnEarlierFileWholeAndLeavesNoScratchFile)
{
    const QString path = studyListPath();
    ASSERT_TRUE(write(path, makeList(10)).ok());
    ASSERT_TRUE(write(path, makeList(2)).ok());
    // A file of 10 phrases replaced by one of 2 reads as 2 phrases and holds 15 + 8 = 23 lines, so
    // nothing is left over from the longer file.
    EXPECT_EQ(read(path).list->phraseCount(), 2);
    EXPECT_EQ(fileLines(path).size(), 23);
    // Hidden is included so that a scratch file with a hidden name would still be listed.
    EXPECT_EQ(QDir(makeFolder("handoff")).entryList(QDir::Files | QDir::Hidden), QStringList{"~dvl77.txt"});
}

TEST(StudyListFile, WriteIntoAMissingFolderFails)
{
    // The folder "gone" is not created, so the write fails, and the message names the path.
    const QString path = makeFolder("handoff") + "gone/~dvl77.txt";
    const WriteResult result = write(path, makeList(1));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains("gone")) << result.error.toStdString();
}
