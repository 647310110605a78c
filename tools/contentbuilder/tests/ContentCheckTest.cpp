// Malformed content stops the build with a message naming the file, before anything
// is written.
#include "ContentFixture.h"
#include "TestEnvironment.h"

#include "ContentBuilder.h"
#include "ContentError.h"
#include "WaveFile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

using namespace contentbuilder;

namespace {

// One way of breaking the content, with the message the build must give.
struct BrokenContent {
    const char* name;
    // Changes the fixture's files before the build runs.
    std::function<void(const ContentFixture&)> breakIt;
    const char* file;     // the file the message must name
    const char* message;  // what it must say
    // The edition to build, which "UnknownProgramCode" overrides.
    const char* programCode = "dvlfre";
};

// Lets googletest print a case by its name instead of its bytes.
void PrintTo(const BrokenContent& c, std::ostream* os) { *os << c.name; }

class ContentCheck : public ::testing::TestWithParam<BrokenContent> {};

// Calls buildContent directly, so the check is on the ContentError, not on a process's output.
TEST_P(ContentCheck, StopsWithAClearMessageAndWritesNothing)
{
    const ContentFixture fixture;
    GetParam().breakIt(fixture);
    // The trailing {} leaves the last option at its default value.
    BuildOptions options{fixture.content, fixture.program, GetParam().programCode, fixture.cache, {}};
    try {
        buildContent(options);
        FAIL() << "the build went on";
    } catch (const ContentError& error) {
        EXPECT_TRUE(error.text().contains(GetParam().file)) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(GetParam().message)) << error.text().toStdString();
    }
    // The program folder stays empty, so nothing was written before the error.
    EXPECT_TRUE(QDir(fixture.program).isEmpty());
}

void replaceIn(const QString& path, const QString& from, const QString& to)
{
    QString text = QString::fromUtf8(testsupport::readFile(path));
    text.replace(from, to);
    testsupport::writeFile(path, text.toUtf8());
}

// Breaks the content by one replacement in one of its files.
std::function<void(const ContentFixture&)> replacing(const char* file, const char* from, const char* to)
{
    // Captures the file name and the texts by value. String literals outlive the lambda.
    return [=](const ContentFixture& f) { replaceIn(f.content + file, from, to); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentCheck,
    ::testing::Values(
        BrokenContent{"NotJson",
                      replacing("template/menu.json", "\"menu\"", "menu"),
                      "menu.json", "is not valid JSON"},
        BrokenContent{"RequiredCaptionEmpty", [](const ContentFixture& f) { f.setCaption(149, "Spanish", " "); },
                      "captions.json", "row 149 has no Spanish text"},
        BrokenContent{"RefusalCaptionMissing",
                      [](const ContentFixture& f) {
                          // Rows after it move up one, so only row 150 is missing.
                          for (int row : {155, 154, 153, 152, 151})
                              replaceIn(f.content + "template/captions.json", QString("\"row\": %1").arg(row),
                                        QString("\"row\": %1").arg(row + 1));
                          // Rows 151 to 155 move to 152 to 156, starting from the highest.
                          // Ascending order would turn 151 into a second row 152, and the next
                          // replacement would then move both. Row 150 moves last, so no row 150 is
                          // left.
                          replaceIn(f.content + "template/captions.json", "\"row\": 150", "\"row\": 151");
                      },
                      "captions.json", "row 150 has no English text"},
        BrokenContent{"CaptionRowsOutOfOrder",
                      replacing("template/captions.json", "\"row\": 6,", "\"row\": 2,"),
                      "captions.json", "ascending order"},
        BrokenContent{"FolderCaptionNotAFileName", [](const ContentFixture& f) { f.setCaption(10, "English", "../up"); },
                      "captions.json", "cannot be a file name"},
        BrokenContent{"UnequalTipCounts",
                      [](const ContentFixture& f) {
                          // Deletes one tip, quotes included.
                          replaceIn(f.content + "template/tips.json",
                                    "\"You can often leave out the subject: hablo español means 'I speak Spanish'.\"",
                                    "");
                          // Drops the comma left after the tip before the deleted one, so the file
                          // stays valid JSON and only the count differs.
                          replaceIn(f.content + "template/tips.json", "come!\",", "come!\"");
                      },
                      "tips.json", "the same number"},
        BrokenContent{"SubjectWithoutPhrases", [](const ContentFixture& f) { f.writeSubject("tiny_words", {}); },
                      "tiny_words.json", "1 to 10 phrases"},
        BrokenContent{"StarInAPhrase",
                      [](const ContentFixture& f) { f.writeSubject("tiny_words", {{"oui*", "yes", ""}}); },
                      "tiny_words.json", "phrases[0].phrase: must not contain \"*\""},
        BrokenContent{"QuoteInATranslation",
                      [](const ContentFixture& f) { f.writeSubject("tiny_words", {{"oui", "\"yes\"", ""}}); },
                      "tiny_words.json", "double quote"},
        BrokenContent{"TitleDoesNotMatchTheFileName",
                      replacing("subjects/test/tiny_words.json", "Tiny Words", "Tiny Word"),
                      "tiny_words.json", "tiny_word.fre"},
        BrokenContent{"MisspeltKey",
                      replacing("subjects/test/small_talk.json", "\"phrase\"", "\"phrse\""),
                      "small_talk.json", "unknown key \"phrse\""},
        // Every edition the folder lists needs its texts, and only those.
        BrokenContent{"PhraseWithoutItsSpanish",
                      replacing("subjects/test/small_talk.json", "\"Spanish\": [", "\"Spanihs\": ["),
                      "small_talk.json", "phrases[0]: unknown key \"Spanihs\""},
        BrokenContent{"TitleWithoutItsSpanish",
                      replacing("subjects/test/small_talk.json", "\"Charla\"", "\"\""),
                      "small_talk.json", "title.Spanish: must be words"},
        // Spanish is taught to English speakers only.
        BrokenContent{"SpanishTextsWithoutASpanishEdition",
                      replacing("subjects/test/language.json", "French", "Spanish"),
                      "small_talk.json", "title: unknown key \"Spanish\""},
        BrokenContent{"ThreeTranslations",
                      [](const ContentFixture& f) {
                          // Writes the phrase with one Spanish translation first. The next line
                          // then lengthens that list to three.
                          f.writeSubject("tiny_words", {{"oui", "yes", "", "sí"}});
                          replaceIn(f.content + "subjects/test/tiny_words.json", "\"sí\"", "\"sí\", \"vale\", \"bueno\"");
                      },
                      "tiny_words.json", "phrases[0].Spanish: must list the translation and at most one second"},
        BrokenContent{"TwoSubjectsMakeOneSpanishStore",
                      [](const ContentFixture& f) { f.writeSubject("more_words", {{"si", "if", ""}}, "Charla"); },
                      "small_talk.json", "makes the store charla.fra of dvlfra, as another subject does"},
        BrokenContent{"LanguageShippedByTwoFolders",
                      [](const ContentFixture& f) {
                          // A second folder holds the same language file and a subject, so two
                          // folders claim French.
                          for (const char* file : {"language.json", "tiny_words.json"})
                              testsupport::writeFile(f.content + "subjects/zz/" + file,
                                                     testsupport::readFile(f.content + "subjects/test/" + file));
                      },
                      "zz/language.json", "holds the French subjects, as"},
        BrokenContent{"LanguageNoEditionTeaches",
                      replacing("subjects/test/language.json", "French", "Latin"),
                      "language.json", "language: \"Latin\" is taught by no edition"},
        BrokenContent{"UnknownProgramCode", [](const ContentFixture&) {}, "", "not \"dvlxyz\"", "dvlxyz"},
        BrokenContent{"TwoCustomStoresOfOneSpanishName",
                      [](const ContentFixture& f) {
                          // The Spanish name differs only in case, which the expected message
                          // still treats as the same name.
                          const QByteArray other = testsupport::readFile(f.content + "custom/sample.json")
                                                       .replace("\"Sample\"", "\"Other\"")
                                                       .replace("\"Muestra\"", "\"muestra\"");
                          testsupport::writeFile(f.content + "custom/zz_other.json", other);
                      },
                      "zz_other.json", "its Spanish name \"muestra\" is that of another custom store"},
        BrokenContent{"CustomGroupWithoutItsSpanishName",
                      replacing("custom/sample.json", "\"Variado\"", "\"\""),
                      "sample.json", "groups[0].name.Spanish: is empty"},
        BrokenContent{"CustomPhraseThatDoesNotExist",
                      replacing("custom/sample.json", "\"key\": 2", "\"key\": 5"),
                      "sample.json", "tiny_words has no phrase 5"},
        BrokenContent{"ActivityWithoutItsPictures",
                      [](const ContentFixture& f) {
                          // Writes an activity of 8-pixel pictures, then removes one of its
                          // pictures.
                          f.writeActivity("77demo", 8);
                          QFile::remove(f.content + "activities/77demo/Spanish-highlighted.svg");
                      },
                      "77demo", "lacks the picture Spanish-highlighted.svg"}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a PCM wave of dataBytes bytes of 0x01: a 16-byte fmt chunk for format 1, one channel,
// 22050 Hz, a byte rate of 44100, a block align of 2 and 16 bits. riffSizeAdjust skews the RIFF
// size field.
QByteArray wave(quint32 dataBytes, qint32 riffSizeAdjust = 0)
{
    // "...." holds the place of the RIFF size, which is filled in last.
    QByteArray bytes("RIFF....WAVEfmt ");
    auto put32 = [&](quint32 v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };  // little-endian host
    auto put16 = [&](quint16 v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
    put32(16);
    // 22050 samples per second times a 2-byte block gives the byte rate of 44100.
    put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
    bytes.append("data");
    put32(dataBytes);
    bytes.append(QByteArray(static_cast<int>(dataBytes), '\x01'));
    // The RIFF size counts everything after its own field. For wave(100): 44 header bytes plus 100
    // gives 144, so the field holds 136.
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size() - 8 + riffSizeAdjust), bytes.data() + 4);
    return bytes;
}

TEST(WaveFileCheck, TellsWholeRecordingsFromBrokenOnes)
{
    EXPECT_TRUE(isWaveFile(wave(100)));
    EXPECT_FALSE(isWaveFile(wave(0)));                      // no samples
    // 60 bytes keep the header but only 16 of the 100 data bytes promised.
    EXPECT_FALSE(isWaveFile(wave(100).left(60)));           // cut short
    // The field says 140 while only 136 bytes follow it.
    EXPECT_FALSE(isWaveFile(wave(100, 4)));                 // RIFF size wrong
    EXPECT_FALSE(isWaveFile(QByteArray("RIFF\x04\0\0\0WAVE", 12)));  // header only
    EXPECT_FALSE(isWaveFile(QByteArray()));
    QByteArray notWave = wave(100);
    // Bytes 8 to 11 hold "WAVE", so this leaves a RIFF file of another form.
    notWave.replace(8, 4, "AVI ");
    EXPECT_FALSE(isWaveFile(notWave));
}

}  // namespace
