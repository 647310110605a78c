// Runs the builder executable on a small content folder in the sandbox.
#include "ContentFixture.h"
#include "TestEnvironment.h"

#include "platform/store/Store.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

using platform::OpenMode;
using platform::Store;

namespace {

// Each test gets a fresh ContentFixture that holds the content, program and cache folders.
class BuilderRun : public ::testing::Test {
protected:
    // Stops the test with the builder's output when the run does not exit with 0.
    void buildOnce()
    {
        const ContentFixture::Run run = fixture.build();
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    }
    // The relative path is appended with no separator added, so it is given without a leading
    // slash.
    QString programFile(const QString& relative) const { return fixture.program + relative; }

    ContentFixture fixture;
};

TEST_F(BuilderRun, MakesTheProgramFolder)
{
    buildOnce();
    // The two templates, the offline page, one store per fixture subject and the example custom
    // store.
    for (const char* file : {"Dravolin.tpl", "custom.tpl", "offline.htm", "Subjects/tiny_words.fre",
                             "Subjects/small_talk.fre", "My Subjects/Sample.vfre"})
        EXPECT_TRUE(QFileInfo(programFile(file)).isFile()) << file;
    EXPECT_TRUE(QFileInfo(programFile("Activities")).isDir());

    // In the custom store, phrases point into subject stores by file name and phrase number.
    const Store custom = Store::open(programFile("My Subjects/Sample.vfre"), OpenMode::ReadOnly);
    const auto rows = custom.query("SELECT tfilename, nPhraseNo, tPhrase, tTranslation, tTranslation2 "
                                   "FROM tblPhrases ORDER BY rowid");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]["tfilename"].toText(), "tiny_words.fre");
    EXPECT_EQ(rows[1]["nPhraseNo"].toInt(), 2);
    EXPECT_EQ(rows[1]["tPhrase"].toText(), "non");
    // The row's second translation comes through, not only the first.
    EXPECT_EQ(rows[1]["tTranslation2"].toText(), "not at all");
}

TEST_F(BuilderRun, RebuildLeavesWhatLearnersMadeByteForByte)
{
    buildOnce();
    // What a learner and the administrator leave in the program folder.
    testsupport::writeFile(programFile("Users.dat"), QByteArray("learners' store\0\x01\x02", 18));
    testsupport::writeFile(programFile("notes.txt"), "my own file");
    testsupport::writeFile(programFile("Subjects/extra.fre"), "a subject from elsewhere");
    {
        Store custom = Store::open(programFile("My Subjects/Sample.vfre"), OpenMode::ReadWrite);
        // Changes inside the built stores must also survive the rebuild.
        custom.execute("INSERT INTO tblParents (tName) VALUES (?)", {"My own group"});
    }
    {
        Store subject = Store::open(programFile("Subjects/tiny_words.fre"), OpenMode::ReadWrite);
        subject.execute("UPDATE tblPhrases SET tTranslation = ? WHERE pkPhraseNo = 1", {"yes (corrected)"});
    }
    // A killed earlier build left a temporary file behind.
    testsupport::writeFile(programFile("Subjects/.contentbuilder-99999-tiny_words.fre"), "half a store");
    // Taken after every change, so the snapshot is the state the rebuild must keep.
    const auto before = folderSnapshot(fixture.program);

    // One content file changes, everything else stays.
    fixture.writeSubject("small_talk", {{"Ça va bien", "I am fine", ""}});
    const ContentFixture::Run run = fixture.build();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // The fixture speaks three phrases. After the change only "Ça va bien" is new and is recorded,
    // while the two phrases of tiny_words are reused.
    EXPECT_TRUE(run.output.contains("recordings: 1 made, 2 reused")) << run.output.toStdString();

    auto after = folderSnapshot(fixture.program);
    // The rebuilt subject may differ from before. Every other file, including the edited stores,
    // must match byte for byte.
    std::erase_if(after, [](const auto& file) { return file.first == "Subjects/small_talk.fre"; });
    auto expected = before;
    std::erase_if(expected, [](const auto& file) {
        // The leftover temporary file must be gone after the rebuild.
        return file.first == "Subjects/small_talk.fre" || file.first.contains(".contentbuilder-");
    });
    EXPECT_EQ(after, expected);

    const Store changed = Store::open(programFile("Subjects/small_talk.fre"), OpenMode::ReadOnly);
    EXPECT_EQ(changed.query("SELECT tPhrase FROM tblPhrases")[0]["tPhrase"].toText(), "Ça va bien");
}

TEST_F(BuilderRun, ExampleCustomStoreTheLearnerRemovedStaysRemoved)
{
    buildOnce();
    // The editor renames a store by copying it and deleting the old file.
    ASSERT_TRUE(QFile::rename(programFile("My Subjects/Sample.vfre"), programFile("My Subjects/Mine.vfre")));
    // The builder must not restore Sample.vfre after the learner removed it.
    buildOnce();
    EXPECT_FALSE(QFileInfo::exists(programFile("My Subjects/Sample.vfre")));
    EXPECT_TRUE(QFileInfo::exists(programFile("My Subjects/Mine.vfre")));

    // Dropped from the content, a store the learner kept is still theirs.
    QFile::remove(programFile("My Subjects/Mine.vfre"));
    // A file is again named Sample.vfre, but its content source is removed below. The build must
    // leave the learner's file alone.
    QFile::copy(programFile("custom.tpl"), programFile("My Subjects/Sample.vfre"));
    QDir(fixture.content + "custom").removeRecursively();
    buildOnce();
    EXPECT_TRUE(QFileInfo::exists(programFile("My Subjects/Sample.vfre")));
}

TEST_F(BuilderRun, UnchangedContentSpeaksNothingAgain)
{
    buildOnce();
    const auto before = folderSnapshot(fixture.program);
    // A second run on unchanged content.
    const ContentFixture::Run run = fixture.build();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("0 files made")) << run.output.toStdString();
    // All three phrases come from the recording cache and nothing is spoken.
    EXPECT_TRUE(run.output.contains("recordings: 0 made, 3 reused")) << run.output.toStdString();
    // A build that makes nothing must not touch a file.
    EXPECT_EQ(folderSnapshot(fixture.program), before);
}

TEST_F(BuilderRun, SubjectDroppedFromTheContentGoesUnlessSomeoneChangedIt)
{
    fixture.writeSubject("third_one", {{"trois", "three", ""}});
    fixture.writeSubject("fourth_one", {{"quatre", "four", ""}});
    buildOnce();
    {
        Store subject = Store::open(programFile("Subjects/fourth_one.fre"), OpenMode::ReadWrite);
        // Only fourth_one is edited. third_one is left as built, so removing its source removes
        // its store.
        subject.execute("UPDATE tblPhrases SET tTranslation = ?", {"4"});
    }
    QFile::remove(fixture.content + "subjects/test/third_one.json");
    QFile::remove(fixture.content + "subjects/test/fourth_one.json");
    buildOnce();
    EXPECT_FALSE(QFileInfo::exists(programFile("Subjects/third_one.fre")));
    EXPECT_TRUE(QFileInfo::exists(programFile("Subjects/fourth_one.fre")));
}

TEST_F(BuilderRun, FailedBuildChangesNothing)
{
    buildOnce();
    const auto before = folderSnapshot(fixture.program);
    // Eleven phrases is one more than a subject may hold.
    const QString bad = fixture.writeSubject("tiny_words", std::vector<ContentFixture::PhraseText>(
                                                               11, ContentFixture::PhraseText{"oui", "yes", ""}));
    const ContentFixture::Run run = fixture.build();
    EXPECT_EQ(run.exitCode, 1);
    // The message names the offending content file.
    EXPECT_TRUE(run.output.contains(bad)) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("1 to 10 phrases")) << run.output.toStdString();
    // The failure must leave the program folder as the first build made it.
    EXPECT_EQ(folderSnapshot(fixture.program), before);
}

TEST(BuilderRunDeep, BuildsInAFolderWithAPathOverTwoHundredCharacters)
{
    // Eight repeats of a 29-character folder name add 232 characters to the paths.
    const QString under = QString("a-folder-deep-in-a-long-path/").repeated(8);
    const ContentFixture deep(under);
    // Checks that the cache path really is over 200 characters before building.
    ASSERT_GT(deep.cache.size(), 200);
    const ContentFixture::Run run = deep.build();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Three phrases are spoken, since the fresh cache holds none.
    EXPECT_TRUE(run.output.contains("recordings: 3 made")) << run.output.toStdString();
    EXPECT_TRUE(QFileInfo(deep.program + "Subjects/tiny_words.fre").isFile());
}

TEST_F(BuilderRun, MissingSpeechToolStopsTheBuildWithItsName)
{
    // With PATH pointing at an empty folder, espeak-ng cannot be found.
    const ContentFixture::Run run = fixture.build({"PATH=" + testsupport::makeFolder("empty-path")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains("espeak-ng is missing")) << run.output.toStdString();
    // The build stops before the template is written.
    EXPECT_FALSE(QFileInfo::exists(programFile("Dravolin.tpl")));
}

TEST_F(BuilderRun, SpanishEditionShipsTheSubjectsInSpanish)
{
    // Builds the Spanish edition into the fixture's program folder.
    const ContentFixture::Run run = fixture.buildSpanish(fixture.program);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(testsupport::readFile(programFile("offline.htm")).contains("lang=\"es\""));
    // The folders are named by the Spanish captions, the stores by the Spanish titles.
    EXPECT_EQ(QDir(programFile("Temas")).entryList(QDir::Files), (QStringList{"charla.fra", "palabras_breves.fra"}));
    EXPECT_EQ(QDir(programFile("Mis temas")).entryList(QDir::Files), QStringList{"Muestra.vfra"});

    const Store subject = Store::open(programFile("Temas/palabras_breves.fra"), OpenMode::ReadOnly);
    // The store records the Spanish edition's code.
    EXPECT_EQ(subject.query("SELECT tProgramCode FROM tblProperties")[0][0].toText(), "dvlfra");
    const auto phrases = subject.query("SELECT pkPhraseNo, tPhrase, tTranslation, tTranslation2 FROM tblPhrases ORDER BY rowid");
    ASSERT_EQ(phrases.size(), 2u);
    EXPECT_EQ(phrases[0]["tPhrase"].toText(), "oui");
    EXPECT_EQ(phrases[0]["tTranslation"].toText(), "sí");
    // An empty second translation is stored as "".
    EXPECT_EQ(phrases[0]["tTranslation2"].toText(), "");
    EXPECT_EQ(phrases[1]["tTranslation"].toText(), "no");
    EXPECT_EQ(phrases[1]["tTranslation2"].toText(), "en absoluto");

    const Store custom = Store::open(programFile("Mis temas/Muestra.vfra"), OpenMode::ReadOnly);
    // Column 1 of the first group row holds the Spanish group name.
    EXPECT_EQ(custom.query("SELECT * FROM tblParents")[0][1].toText(), "Variado");
    const auto customPhrases = custom.query("SELECT tfilename, nPhraseNo, tPhrase, tTranslation, tTranslation2 "
                                            "FROM tblPhrases ORDER BY rowid");
    ASSERT_EQ(customPhrases.size(), 2u);
    // Phrases point at the Spanish store names, such as "charla.fra".
    EXPECT_EQ(customPhrases[0]["tfilename"].toText(), "charla.fra");
    EXPECT_EQ(customPhrases[0]["tTranslation"].toText(), "¿Qué tal?");
    EXPECT_EQ(customPhrases[0]["tTranslation2"].toText(), "¿Cómo está usted?");
    EXPECT_EQ(customPhrases[1]["tfilename"].toText(), "palabras_breves.fra");
    EXPECT_EQ(customPhrases[1]["nPhraseNo"].toInt(), 2);
}

// espeak-ng behind a script that writes down every text it is asked to speak.
QString countingEspeak(const QString& log)
{
    // The script is put first in PATH by the test below, so the builder runs it instead of
    // espeak-ng.
    const QString folder = testsupport::makeFolder("counting-tools");
    // The script reads the text from standard input, appends it to the log and pipes it on to the
    // real espeak-ng with the same arguments. The real path is found now, through the PATH in
    // force when the script is written.
    const QString script = testsupport::writeFile(
        folder + "espeak-ng", QString("#!/bin/sh\ntext=$(cat)\nprintf '%s\\n' \"$text\" >> '%1'\n"
                                      "printf '%s' \"$text\" | '%2' \"$@\"\n")
                                  .arg(log, QStandardPaths::findExecutable("espeak-ng"))
                                  .toUtf8());
    // Without the owner's execute bit the shell could not run the script.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

TEST_F(BuilderRun, EachPhraseIsSpokenOnceForEveryEdition)
{
    // "oui" is a phrase of two subjects.
    fixture.writeSubject("yes_words", {{"oui", "yes", ""}, {"d'accord", "all right", "", "de acuerdo"}});
    const QString log = testsupport::sandboxDir() + "/spoken.txt";
    // The counting folder comes first, so it shadows the real espeak-ng while the rest of PATH
    // still finds other tools.
    const QString path = "PATH=" + countingEspeak(log) + ":" + qEnvironmentVariable("PATH");

    const ContentFixture::Run english = fixture.build({path});
    ASSERT_EQ(english.exitCode, 0) << english.output.toStdString();
    const QString spanishProgram = testsupport::makeFolder("program-fra");
    const ContentFixture::Run spanish = fixture.buildSpanish(spanishProgram, {path});
    ASSERT_EQ(spanish.exitCode, 0) << spanish.output.toStdString();
    // The Spanish build finds all five phrases already recorded by the English build.
    EXPECT_TRUE(spanish.output.contains("recordings: 0 made, 5 reused")) << spanish.output.toStdString();

    QStringList spoken = QString::fromUtf8(testsupport::readFile(log)).split('\n', Qt::SkipEmptyParts);
    spoken.sort();
    // Four distinct texts, each logged once, even though "oui" is in two subjects and both
    // editions were built.
    EXPECT_EQ(spoken, (QStringList{"d'accord", "non", "oui", "Ça va ?"}));

    // Both editions carry the same recording of a phrase.
    for (const auto& [english, spanish] : {std::pair{"tiny_words.fre", "palabras_breves.fra"},
                                           std::pair{"small_talk.fre", "charla.fra"}}) {
        const Store fre = Store::open(programFile(QString("Subjects/") + english), OpenMode::ReadOnly);
        const Store fra = Store::open(spanishProgram + "Temas/" + spanish, OpenMode::ReadOnly);
        const char* sql = "SELECT pkPhraseNo, tPhrase, bsound FROM tblPhrases ORDER BY rowid";
        const auto freRows = fre.query(sql);
        const auto fraRows = fra.query(sql);
        ASSERT_EQ(freRows.size(), fraRows.size()) << english;
        for (size_t k = 0; k < freRows.size(); ++k)
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(freRows[k][column], fraRows[k][column]) << english << " row " << k << " column " << column;
    }
}

TEST_F(BuilderRun, EditionWithoutSubjectsShipsNoneAndNeedsNoSpeech)
{
    // The dvlspa edition ships no subjects. The empty PATH shows that it needs no speech tool.
    const ContentFixture::Run run = fixture.build({"PATH=" + testsupport::makeFolder("empty-path")},
                                                  {"--program-code", "dvlspa"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(QFileInfo(programFile("Dravolin.tpl")).isFile());
    EXPECT_TRUE(QDir(programFile("Subjects")).isEmpty());
    EXPECT_TRUE(QDir(programFile("My Subjects")).isEmpty());
}

TEST_F(BuilderRun, ActivityFolderBecomesItsConfigurationStore)
{
    // 24 is the picture size, checked below at 24 by 24 pixels.
    fixture.writeActivity("77demo", 24);
    buildOnce();
    const Store config = Store::open(programFile("Activities/77demo.cfg"), OpenMode::ReadOnly);

    const auto captions = config.query("SELECT English, Spanish FROM tblCaptions ORDER BY rowid");
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0]["English"].toText(), "Play");
    // A caption row left out of the activity folder still takes its place, with empty text.
    EXPECT_EQ(captions[1]["Spanish"].toText(), "");  // a row left out keeps the numbering
    EXPECT_EQ(captions[2]["Spanish"].toText(), "Demostración");

    const auto images = config.query("SELECT bEnglish, bSpanish FROM tblImages ORDER BY rowid");
    ASSERT_EQ(images.size(), 2u);
    std::vector<QRgb> colours;
    for (const auto& row : images)
        for (const char* column : {"bEnglish", "bSpanish"}) {
            const QImage image = QImage::fromData(row[column].toBlob(), "PNG");
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(24, 24));
            // Samples the centre pixel, (12, 12) of 24 by 24, to tell the pictures apart.
            colours.push_back(image.pixel(12, 12));
        }
    // Row 1 holds the normal pictures, row 2 the highlighted ones.
    EXPECT_EQ(colours, (std::vector<QRgb>{qRgb(0x30, 0x30, 0x30), qRgb(0x90, 0x90, 0x90), qRgb(0x60, 0x60, 0x60),
                                          qRgb(0xc0, 0xc0, 0xc0)}));
}

}  // namespace
