/*
 * Builds the files an activity under test reads at launch, and reads back what a run leaves
 * behind. makeConfigStore fills a fresh configuration store with caption rows and two image rows.
 * writeLaunch builds a study list of numbered phrases, writes a tinyWav sound for each slot not
 * marked silent, and saves the list through the study-list writer; the overload that takes phrase
 * texts rewrites that saved list after editing it. makeUserStore copies the built template store,
 * and scoreRows, filesIn and fileContents inspect a store or a folder afterwards.
 * shippedConfigStoreProblems checks a real store in both languages and collects every fault as
 * text instead of stopping at the first.
 */
#include "activities/framework/testkit/ActivityTestKit.h"

#include "common/activityconfig/ActivityConfig.h"
#include "common/studylist/HandoffFiles.h"
#include "common/studylist/StudyListFile.h"
#include "platform/store/Store.h"
#include "common/schema/Schema.h"
#include "common/schema/StoreFileNames.h"

#include "TestEnvironment.h"

#include <QDataStream>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <stdexcept>

namespace activitytest {

QStringList numberedCaptions(int count, const QString& prefix)
{
    QStringList rows;
    // Numbering starts at 1, so count 3 with prefix "Row" gives "Row 1", "Row 2", "Row 3"; a count
    // of zero or less gives an empty list.
    for (int k = 1; k <= count; ++k) rows << QStringLiteral("%1 %2").arg(prefix).arg(k);
    return rows;
}

QString makeConfigStore(const QString& appFolder, const QString& program, const QStringList& english,
                        QStringList spanish)
{
    // spanish is taken by value so that it can fall back to the English rows here.
    if (spanish.isEmpty()) spanish = english;
    const QString path = appFolder + program + QStringLiteral(".cfg");
    // Removing the old file makes each call start from an empty store instead of adding rows to
    // one left by an earlier test.
    QFile::remove(path);
    platform::Store store = platform::Store::create(path);
    schema::createActivityConfigStore(store);
    // The k-th caption pair becomes the k-th inserted row; when spanish is shorter than english,
    // the missing Spanish cells get a default-constructed Value.
    for (qsizetype k = 0; k < english.size(); ++k) {
        store.execute(QStringLiteral("INSERT INTO tblCaptions (English, Spanish) VALUES (?, ?)"),
                      {english[k], k < spanish.size() ? platform::Value(spanish[k]) : platform::Value()});
    }
    // The image bytes are short text tags such as "EN-normal", not encoded pictures, so QImage
    // cannot decode them the way shippedConfigStoreProblems decodes a shipped store.
    for (const char* picture : {"normal", "highlighted"}) {
        store.execute(QStringLiteral("INSERT INTO tblImages (bEnglish, bSpanish) VALUES (?, ?)"),
                      {QByteArray("EN-") + picture, QByteArray("ES-") + picture});
    }
    return path;
}

QByteArray tinyWav(int slot)
{
    // 16-bit mono PCM at 8000 Hz, a few samples long.
    const QByteArray samples(16 * (slot + 1), char(slot));
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes "WAVE", 24 bytes of fmt chunk, an
    // 8-byte data header and the samples, so slot 2 gives 36 + 48 = 84.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    // fmt fields: chunk size 16, PCM format 1, one channel, 8000 Hz, byte rate 16000 = 8000 × 2,
    // block align 2 bytes and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), static_cast<int>(samples.size()));
    return wav;
}

namespace {

void writeStudyList(const Launch& launch)
{
    // It throws rather than returning a flag, so a test that cannot build its launch stops at
    // once, with the path in the message.
    if (!studylist::write(launch.studyListPath, launch.list).ok())
        throw std::runtime_error("the study list could not be written to " + launch.studyListPath.toStdString());
}

}  // namespace

Launch writeLaunch(const QString& tempFolder, int phraseCount, const QString& userStorePath,
                   const std::set<int>& silentSlots, edition::InterfaceLanguage interfaceLanguage)
{
    Launch launch;
    studylist::StudyList& list = launch.list;
    // The same fixed pid also names the study-list file and each sound file below, so the list and
    // the files on disk agree.
    list.instanceHandle = QString::number(kMainPid);
    list.programCode = QStringLiteral("dvlfre");
    list.productTitle = QStringLiteral("Lessondesk French");
    list.interfaceLanguage = interfaceLanguage;
    list.targetLanguage = QStringLiteral("French");
    list.userName = QStringLiteral("Ana Diaz");
    list.subjectTitle = QStringLiteral("Colours");
    list.userStorePath = userStorePath;
    for (int slot = 1; slot <= phraseCount; ++slot) {
        studylist::StudyPhrase phrase;
        phrase.number = slot;
        phrase.phrase = QStringLiteral("phrase %1, with a comma").arg(slot);
        phrase.translation = QStringLiteral("translation %1").arg(slot);
        phrase.soundPath = tempFolder + studylist::soundFileName(kMainPid, slot);
        // A silent slot still carries its soundPath in the list, but no file is created at that
        // path.
        if (!silentSlots.count(slot)) studylist::writeSoundFile(phrase.soundPath, tinyWav(slot));
        list.phrases.push_back(phrase);
    }
    launch.studyListName = studylist::studyListFileName(kMainPid);
    launch.studyListPath = tempFolder + launch.studyListName;
    writeStudyList(launch);
    return launch;
}

Launch writeLaunch(const QString& tempFolder, const QStringList& phrases, const QString& userStorePath,
                   const QStringList& translations, edition::InterfaceLanguage interfaceLanguage)
{
    // The numbered launch is built and written first, with a sound for every slot; its texts are
    // then replaced.
    Launch launch = writeLaunch(tempFolder, static_cast<int>(phrases.size()), userStorePath, {}, interfaceLanguage);
    for (qsizetype i = 0; i < phrases.size(); ++i) launch.list.phrases[static_cast<std::size_t>(i)].phrase = phrases[i];
    // Only the first min(translations, phrases) translations are replaced: with 3 phrases and 1
    // translation, phrases 2 and 3 keep "translation 2" and "translation 3".
    for (qsizetype i = 0; i < std::min(translations.size(), phrases.size()); ++i)
        launch.list.phrases[static_cast<std::size_t>(i)].translation = translations[i];
    // This second write overwrites the list file written inside the first call, so the file
    // carries the replaced texts.
    writeStudyList(launch);
    return launch;
}

QString makeUserStore(const QString& folder)
{
    const QString path = folder + schema::kUserStoreFile;
    // QFile::copy does not overwrite an existing file, so a store left by an earlier run is
    // removed first.
    QFile::remove(path);
    if (!QFile::copy(testsupport::programDir() + "/" + schema::kTemplateStoreFile, path))
        throw std::runtime_error("the built template could not be copied to " + path.toStdString());
    // The owner can read and write the copy whatever permissions the template file had, so the
    // activity can store scores in it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

QStringList shippedConfigStoreProblems(const QString& storePath, int lastRow)
{
    QStringList problems;
    // Each language is checked on its own, so a ConfigError while reading English is recorded and
    // Spanish is still checked.
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Spanish")}) {
        try {
            const activityconfig::Captions captions = activityconfig::readCaptions(storePath, language);
            // Row 1 is not checked; a lastRow below 2 checks no caption rows.
            for (int row = 2; row <= lastRow; ++row) {
                if (captions(row).trimmed().isEmpty())
                    problems << QStringLiteral("%1 caption row %2 is empty").arg(language).arg(row);
            }
            const activityconfig::ButtonPictures pictures = activityconfig::readButtonPictures(storePath, language);
            for (const QByteArray& bytes : {pictures.normal, pictures.highlighted}) {
                const QImage picture = QImage::fromData(bytes);
                if (picture.isNull())
                    problems << QStringLiteral("a %1 button picture is no picture").arg(language);
                else if (picture.width() > 160 || picture.height() > 40)
                    problems << QStringLiteral("a %1 button picture is larger than 160 x 40").arg(language);
            }
        } catch (const activityconfig::ConfigError& error) {
            // A read error ends the checks for that language and adds its text as one problem
            // line.
            problems << error.text();
        }
    }
    return problems;
}

QStringList filesIn(const QString& folder)
{
    // Hidden and system files are listed too, but directories are not; names come sorted.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

std::map<QString, QByteArray> fileContents(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : filesIn(folder)) {
        // The name is joined without a separator, so folder must end with "/".
        QFile file(folder + name);
        // A file that cannot be opened is kept with empty bytes instead of being dropped, so its
        // name still appears.
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

std::vector<platform::Row> scoreRows(const QString& userStorePath, const QString& columns)
{
    // The store is opened read-only, and columns is spliced into the SQL text as given; rows come
    // ordered by pkScoreID.
    return platform::Store::open(userStorePath, platform::OpenMode::ReadOnly)
        .query(QStringLiteral("SELECT %1 FROM tblScores ORDER BY pkScoreID").arg(columns));
}

}  // namespace activitytest
