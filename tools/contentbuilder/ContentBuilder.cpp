/*
 * Builds a program folder from the content folder in two phases. First readContent reads and
 * checks every source and picks the built edition's subjects and custom stores. Then the writers
 * hand each output file to an OutputFolder, together with the inputs it depends on. Speech is
 * recorded before the OutputFolder is even constructed, so a recording failure happens before any
 * output is made. The OutputFolder is keyed by a manifest per program folder and by a hash of the
 * builder's own executable, and finish runs after all four writers.
 */
#include "ContentBuilder.h"

#include "ActivityContent.h"
#include "ContentError.h"
#include "CustomContent.h"
#include "OutputFolder.h"
#include "RequiredCaptions.h"
#include "Speech.h"
#include "StoreWriters.h"
#include "SubjectContent.h"
#include "SvgPicture.h"
#include "TemplateContent.h"
#include "TextRules.h"
#include "common/edition/Editions.h"
#include "common/schema/StoreFileNames.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <optional>

namespace contentbuilder {

namespace {

// Unlike the subjects and custom folders, this name is fixed rather than taken from a caption.
const QString kActivitiesFolder = QStringLiteral("Activities");

// Everything read from content/, checked before anything is written.
struct Content {
    TemplateContent templateContent;
    std::optional<SubjectSet> subjects;  // the built edition's, when the content has any
    std::vector<CustomStoreContent> customStores;
    std::vector<ActivityContent> activities;
    QString offlinePageSource;
    QString subjectsFolder;  // caption 10
    QString customFolder;    // caption 11
    QString offlinePage;     // caption 95
};

QString dataCaption(const CaptionTable& captions, int row, Language language, const QString& what)
{
    // row throws ContentError for a row the table lacks, and checkFileName rejects an unusable
    // name; the message names the caption number and what it is for.
    const QString name = captions.row(row).text(language);
    checkFileName(captions.source, "caption " + QString::number(row) + " (" + what + ")", name);
    return name;
}

std::vector<SubjectSetSource> readSubjectSets(const QString& folder)
{
    std::vector<SubjectSetSource> sets;
    const QDir dir(folder);
    // Sorted by name, so the sets, and which one a duplicate error blames, come out in the same
    // order on every system.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        SubjectSetSource set = readSubjectSet(dir.filePath(name));
        // Two folders holding one language throw, naming both language sources.
        for (const SubjectSetSource& earlier : sets)
            if (earlier.language == set.language)
                throw ContentError(set.languageSource, "holds the " + set.language + " subjects, as " +
                                                          earlier.languageSource + " does");
        sets.push_back(std::move(set));
    }
    return sets;
}

// The subjects and custom stores the built edition ships; every other source was read
// and checked all the same, so no edition's build lets a broken source through.
void selectEdition(Content& content, const std::vector<SubjectSetSource>& sets,
                   const std::vector<CustomStoreSource>& customStores, const QString& programCode)
{
    for (const SubjectSetSource& set : sets) {
        const Edition* edition = set.edition(programCode);
        if (!edition) continue;
        // Subjects are narrowed to the edition first, because the custom stores below are built
        // against the narrowed set.
        content.subjects = subjectsOfEdition(set, *edition);
        // Compared by address, which works because readCustomStores was given this same vector.
        for (const CustomStoreSource& custom : customStores)
            if (custom.subjects == &set)
                content.customStores.push_back(customStoreOfEdition(custom, *content.subjects, edition->interfaceLanguage));
    }
}

// The caption column of the built edition, from the edition table.
Language interfaceLanguageOf(const QString& programCode)
{
    const std::optional<edition::Edition> row = edition::findEdition(programCode);
    if (!row)
        throw ContentError("the program code must be one of " + edition::programCodes().join(", ") + ", not \"" +
                           programCode + "\"");
    return row->interfaceLanguage;
}

Content readContent(const BuildOptions& options)
{
    const QDir root(options.contentFolder);
    // Checked before the program code, so a missing folder is reported even when the code is also
    // wrong.
    if (!root.exists()) throw ContentError(options.contentFolder, "the content folder does not exist");
    const Language language = interfaceLanguageOf(options.programCode);
    Content content;
    content.templateContent = readTemplateContent(root.filePath("template"));

    const CaptionTable& captions = content.templateContent.captions;
    // These three names come from the template's captions in the edition's language, so they
    // differ from edition to edition.
    content.subjectsFolder = dataCaption(captions, kSubjectsFolderRow, language, "subjects folder");
    content.customFolder = dataCaption(captions, kCustomSubjectsFolderRow, language, "custom-subjects folder");
    content.offlinePage = dataCaption(captions, kOfflinePageRow, language, "offline page");

    const std::vector<SubjectSetSource> subjectSets = readSubjectSets(root.filePath("subjects"));
    // Custom stores are read against every subject set, not only the chosen one, so every source
    // is checked.
    selectEdition(content, subjectSets, readCustomStores(root.filePath("custom"), subjectSets), options.programCode);
    content.activities = readActivities(root.filePath("activities"));

    // The page file is named after the language's column name plus .htm.
    content.offlinePageSource = root.filePath("offline/" + columnName(language) + ".htm");
    if (!QFileInfo(content.offlinePageSource).isFile())
        throw ContentError(content.offlinePageSource, "the offline page of this interface language is missing");
    return content;
}

// Changes to the builder itself (a table layout, the recording recipe) make every
// file again.
QString builderFingerprint()
{
    QFile self(QCoreApplication::applicationFilePath());
    // An unreadable executable falls back to its path, so builders at different paths still get
    // different fingerprints.
    if (!self.open(QIODevice::ReadOnly)) return QCoreApplication::applicationFilePath();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&self);
    return hash.result().toHex();
}

QString manifestPath(const BuildOptions& options)
{
    // The absolute path lets relative and absolute spellings of one folder share a manifest; the
    // first 16 hex digits of its SHA-256 name the file, as cacheFolder/made-<16 hex>.json.
    const QByteArray folder = QFileInfo(options.programFolder).absoluteFilePath().toUtf8();
    return options.cacheFolder + "/made-" +
           QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16) + ".json";
}

using Recordings = std::map<const Subject*, std::vector<QByteArray>>;

Recordings recordSubjects(const Content& content, const BuildOptions& options, BuildReport& report)
{
    Recordings recordings;
    // Without subjects for this edition, no speech tools are looked up.
    if (!content.subjects) return recordings;
    SpeechRecorder recorder(findSpeechTools(options.toolPaths), options.cacheFolder + "/recordings");
    const SubjectSet& set = *content.subjects;
    // One recording per phrase, in phrase order, keyed by the subject's address in content;
    // fillSubjectStore later gets them through the same key.
    for (const Subject& subject : set.subjects)
        for (const Phrase& phrase : subject.phrases)
            recordings[&subject].push_back(recorder.record(phrase.phrase, set.voice));
    report.recordingsMade = recorder.made();
    report.recordingsReused = recorder.reused();
    return recordings;
}

void writeTemplates(OutputFolder& out, const Content& content)
{
    // The template store depends on every template source, the custom template has no inputs, and
    // the offline page depends on its one source file.
    out.make(schema::kTemplateStoreFile, content.templateContent.sources, [&](const QString& path) {
        buildStore(path, [&](platform::Store& store) { fillTemplateStore(store, content.templateContent); });
    });
    out.make(schema::kCustomTemplateFile, {}, [](const QString& path) {
        buildStore(path, [](platform::Store& store) { fillCustomStore(store, {}); });
    });
    out.make(content.offlinePage, {content.offlinePageSource}, [&](const QString& path) {
        QFile source(content.offlinePageSource);
        QFile page(path);
        // A short write or a failed flush is treated like a failed open, so a partial copy throws.
        if (!source.open(QIODevice::ReadOnly) || !page.open(QIODevice::WriteOnly) ||
            page.write(source.readAll()) != source.size() || !page.flush())
            throw ContentError(content.offlinePageSource, "cannot be copied into the program folder");
    });
}

void writeSubjects(OutputFolder& out, const Content& content, const Recordings& recordings)
{
    // The folder is prepared even when the edition has no subjects.
    out.prepareFolder(content.subjectsFolder);
    if (!content.subjects) return;
    const SubjectSet& set = *content.subjects;
    for (const Subject& subject : set.subjects)
        out.make(content.subjectsFolder + "/" + subject.fileName, {set.languageSource, subject.source},
                 [&](const QString& path) {
                     buildStore(path, [&](platform::Store& store) {
                         fillSubjectStore(store, set, subject, recordings.at(&subject));
                     });
                 });
}

void writeCustomStores(OutputFolder& out, const Content& content)
{
    out.prepareFolder(content.customFolder);
    // Custom stores go through makeIfMissing with no inputs listed, unlike the other outputs.
    for (const CustomStoreContent& custom : content.customStores)
        out.makeIfMissing(content.customFolder + "/" + custom.fileName(), [&](const QString& path) {
            buildStore(path, [&](platform::Store& store) { fillCustomStore(store, custom); });
        });
}

void writeActivities(OutputFolder& out, const Content& content)
{
    out.prepareFolder(kActivitiesFolder);
    for (const ActivityContent& activity : content.activities) {
        // All four button SVGs are inputs, so editing the images of either language remakes the
        // config.
        const QStringList inputs{activity.captions.source,     activity.english.normal, activity.english.highlighted,
                                 activity.spanish.normal, activity.spanish.highlighted};
        out.make(kActivitiesFolder + "/" + activity.program + ".cfg", inputs, [&](const QString& path) {
            // The SVGs are rendered inside the maker callback, not up front.
            const ButtonImages images{renderSvgToPng(activity.english.normal), renderSvgToPng(activity.english.highlighted),
                                      renderSvgToPng(activity.spanish.normal), renderSvgToPng(activity.spanish.highlighted)};
            buildStore(path, [&](platform::Store& store) { fillActivityConfigStore(store, activity.captions, images); });
        });
    }
}

}  // namespace

BuildReport buildContent(const BuildOptions& options)
{
    BuildReport report;
    const Content content = readContent(options);
    const Recordings recordings = recordSubjects(content, options, report);

    OutputFolder out(options.programFolder, manifestPath(options), builderFingerprint());
    writeTemplates(out, content);
    writeSubjects(out, content, recordings);
    writeCustomStores(out, content);
    writeActivities(out, content);
    out.finish();

    report.filesMade = out.made();
    report.filesUpToDate = out.upToDate();
    report.filesRemoved = out.removed();
    return report;
}

}  // namespace contentbuilder
