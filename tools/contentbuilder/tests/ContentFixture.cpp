/*
 * Builds a throwaway content folder with program and cache folders beside it, then runs the
 * builder executable on it. The constructor copies the real template and offline files from the
 * source tree and writes two small French subjects plus one custom store that refers to them.
 * Tests can then add activities or change captions before calling build, which starts the
 * executable and collects its exit code and combined output. folderSnapshot lets two build results
 * be compared byte for byte.
 */
#include "ContentFixture.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>

namespace {

// Resolves a path relative to the source tree's content folder, so the fixture reads the real
// shipped texts rather than copies of them.
QString sourceContent(const QString& relative)
{
    return testsupport::sourceDir() + "/content/" + relative;
}

// contentFolder must already end in a slash, because the relative path is appended directly, as
// makeFolder's results are used elsewhere.
void copySource(const QString& relative, const QString& contentFolder)
{
    testsupport::writeFile(contentFolder + relative, testsupport::readFile(sourceContent(relative)));
}

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson();
}

// Capitalises the first letter of each underscore-separated word, e.g. "tiny_words" -> ["tiny",
// "words"] -> "Tiny Words".
QString titleOf(const QString& name)
{
    QStringList words = name.split('_');
    for (QString& word : words) word[0] = word[0].toUpper();
    return words.join(' ');
}

}  // namespace

// Each of the three folders is created under the same prefix, so two fixtures given different
// `under` values do not share files.
ContentFixture::ContentFixture(const QString& under)
    : content(testsupport::makeFolder(under + "content")), program(testsupport::makeFolder(under + "program")),
      cache(testsupport::makeFolder(under + "cache"))
{
    // Only these template and offline files are copied; the shipped subjects are left out so the
    // build speaks only the tiny ones below.
    for (const char* file : {"template/captions.json", "template/messages.json", "template/tips.json",
                             "template/menu.json", "offline/English.htm", "offline/Spanish.htm"})
        copySource(file, content);
    // The subject folder "test" declares French as its language; both subjects and the custom
    // store's "subjects" value point at this folder.
    testsupport::writeFile(content + "subjects/test/language.json", json({{"language", "French"}, {"voice", "fr"}}));
    // The "non" entry fills both second translations, so the output has two-element arrays:
    // English ["no", "not at all"], Spanish ["no", "en absoluto"].
    writeSubject("tiny_words", {{"oui", "yes", "", "sí"}, {"non", "no", "not at all", "no", "en absoluto"}},
                 "Palabras breves");
    writeSubject("small_talk", {{"Ça va ?", "How are you?", "", "¿Qué tal?", "¿Cómo está usted?"}}, "Charla");
    // The custom group picks phrases by subject name and key, mixing both subjects so the builder
    // has to resolve references across files.
    const QJsonArray phrases{QJsonObject{{"subject", "small_talk"}, {"key", 1}},
                             QJsonObject{{"subject", "tiny_words"}, {"key", 2}}};
    testsupport::writeFile(
        content + "custom/sample.json",
        json({{"name", QJsonObject{{"English", "Sample"}, {"Spanish", "Muestra"}}},
              {"subjects", "test"},
              {"groups", QJsonArray{QJsonObject{{"name", QJsonObject{{"English", "Mixed"}, {"Spanish", "Variado"}}},
                                                {"phrases", phrases}}}}}));
}

QString ContentFixture::writeSubject(const QString& name, const std::vector<PhraseText>& phrases,
                                     const QString& spanishTitle) const
{
    // An empty second translation gives a one-element array instead of an array holding an empty
    // string.
    auto translations = [](const QString& first, const QString& second) {
        return second.isEmpty() ? QJsonArray{first} : QJsonArray{first, second};
    };
    QJsonArray list;
    // An empty Spanish text falls back to "es: " plus the English, e.g. translation "yes" with no
    // Spanish gives "es: yes".
    for (const PhraseText& p : phrases)
        list.append(QJsonObject{{"phrase", p.phrase},
                                {"English", translations(p.translation, p.translation2)},
                                {"Spanish", translations(p.spanish.isEmpty() ? "es: " + p.translation : p.spanish,
                                                         p.spanish2)}});
    // Without a given Spanish title, "small_talk" would get "Tema Small Talk".
    const QJsonObject titles{{"English", titleOf(name)},
                             {"Spanish", spanishTitle.isEmpty() ? "Tema " + titleOf(name) : spanishTitle}};
    return testsupport::writeFile(content + "subjects/test/" + name + ".json",
                                  json({{"title", titles}, {"phrases", list}}));
}

// Writes captions for rows 1 and 3 only, plus four square SVGs whose side is pictureSize pixels.
void ContentFixture::writeActivity(const QString& programName, int pictureSize) const
{
    const QString folder = content + "activities/" + programName + "/";
    testsupport::writeFile(folder + "captions.json",
                           json({{"captions", QJsonArray{QJsonObject{{"row", 1}, {"English", "Play"}, {"Spanish", "Jugar"}},
                                                         QJsonObject{{"row", 3}, {"English", "Demo"}, {"Spanish", "Demostración"}}}}}));
    const QString size = QString::number(pictureSize);
    int shade = 0;
    for (const char* name : {"English-normal", "English-highlighted", "Spanish-normal", "Spanish-highlighted"}) {
        // shade goes 0..3, giving 0x30, 0x60, 0x90, 0xC0, so the pictures are #303030, #606060,
        // #909090 and #c0c0c0 and no two are identical.
        const QString colour = QString("#%1%1%1").arg(0x30 + 0x30 * shade++, 2, 16, QChar('0'));
        testsupport::writeFile(folder + name + ".svg",
                               QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%1'>"
                                       "<rect width='%1' height='%1' fill='%2'/></svg>")
                                   .arg(size, colour)
                                   .toUtf8());
    }
}

// Every entry with a matching row is changed; if none matches, the file is rewritten with its
// content unchanged.
void ContentFixture::setCaption(int row, const QString& language, const QString& text) const
{
    const QString path = content + "template/captions.json";
    QJsonObject root = QJsonDocument::fromJson(testsupport::readFile(path)).object();
    QJsonArray rows = root.value("captions").toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonObject entry = rows[i].toObject();
        if (entry.value("row").toInt() != row) continue;
        entry.insert(language, text);
        rows[i] = entry;
    }
    // QJsonArray and QJsonObject values are copies, so the edited array has to be put back into
    // root before writing.
    root.insert("captions", rows);
    testsupport::writeFile(path, json(root));
}

// Output is only read after the process finishes, and the wait is capped at 120000 ms, two
// minutes. On timeout the process is killed and exitCode stays at -1.
ContentFixture::Run ContentFixture::build(const QStringList& extraEnvironment, const QStringList& extraArguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The name is the text before the first '=', and the value is everything after it, so "A=b=c"
    // sets A to "b=c".
    for (const QString& setting : extraEnvironment)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(environment);
    // Merging the channels keeps stdout and stderr in the order they were written, in one string.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(CONTENTBUILDER_EXE, QStringList{content, program, "--cache", cache} + extraArguments);
    Run run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.output = "the builder did not finish";
        return run;
    }
    // A crash counts as -1 instead of an exit code, so tests cannot mistake it for a normal
    // result.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

ContentFixture::Run ContentFixture::buildSpanish(const QString& programFolder, const QStringList& extraEnvironment) const
{
    // Works on a copy, so this fixture's program folder is left as it was; the content and cache
    // folders are shared with it.
    ContentFixture spanish = *this;
    spanish.program = programFolder;
    return spanish.build(extraEnvironment, {"--program-code", "dvlfra"});
}

// Paths are relative to folder and the list is sorted, so two snapshots compare equal whatever
// order the directory iterator returns.
std::vector<std::pair<QString, QByteArray>> folderSnapshot(const QString& folder)
{
    std::vector<std::pair<QString, QByteArray>> files;
    const QDir root(folder);
    // Hidden and system files are included so stray files written by a build also make snapshots
    // differ.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.emplace_back(root.relativeFilePath(path), testsupport::readFile(path));
    }
    std::sort(files.begin(), files.end());
    return files;
}
