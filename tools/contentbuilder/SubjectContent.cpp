/*
 * Reads a folder of content/subjects/ and turns it into what one edition ships. readSubjectSet
 * first reads language.json through readEditions to learn the taught language, its voice and every
 * edition of the table that teaches it. It then reads each other *.json in name order as a subject
 * whose texts are given in exactly the folder's interface languages. Last, it refuses two subjects
 * that would make the same store in any edition. The folder's first edition decides what each
 * source file must be called, and subjectsOfEdition later picks one edition's language and
 * extension to build Subject records.
 */
#include "SubjectContent.h"

#include "ContentError.h"
#include "JsonFile.h"
#include "TextRules.h"
#include "common/edition/Editions.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace contentbuilder {

namespace {

// The folder's own description file, which is skipped when subjects are read.
const QString kLanguageFile = QStringLiteral("language.json");

// language.json names the language the folder teaches; the edition table says which
// editions teach it, with their subject extension and interface language.
void readEditions(SubjectSetSource& set)
{
    const JsonFile file(set.languageSource);
    file.checkKeys(file.root(), {"language", "voice"}, "");
    set.language = file.text(file.root(), "language", "");
    set.voice = file.text(file.root(), "voice", "");
    if (!edition::findTargetLanguage(set.language))
        file.fail("language", "\"" + set.language + "\" is taught by no edition");
    // Letters, digits, "_", "+" and "-" only: "fr" or "en-us" pass, "fr us" fails; the voice is
    // passed as an argument to the speech tool.
    if (!QRegularExpression("^[A-Za-z0-9_+-]+$").match(set.voice).hasMatch())
        file.fail("voice", "must be a speech voice name such as \"fr\"");
    // Table order is kept, so the first edition teaching the language becomes the one that names
    // the source files.
    for (const edition::Edition& row : edition::editions())
        if (row.targetLanguage == set.language)
            set.editions.push_back({row.programCode, row.languageCode, row.interfaceLanguage});
}

// Allowed keys: `others` followed by each language's column name, such as {"phrase", "English",
// "Spanish"}.
QStringList keysOf(const std::vector<Language>& languages, const QStringList& others = {})
{
    QStringList keys = others;
    for (const Language language : languages) keys << columnName(language);
    return keys;
}

// Adds "not empty" to the rules of checkPhraseText.
void checkRequiredText(const JsonFile& file, const QString& where, const QString& text)
{
    if (text.isEmpty()) file.fail(where, "is empty");
    checkPhraseText(file, where, text);
}

Texts readTitles(const JsonFile& file, const std::vector<Language>& languages)
{
    const Texts titles = readLanguageTexts(file, file.root(), "title", "", languages);
    for (const Language language : languages) {
        // Words of Unicode letters with single blanks between them: "Comida y bebida" passes;
        // "Food  and", "Food-Drink" or "Food 2" fail.
        if (!QRegularExpression("^\\p{L}+( \\p{L}+)*$").match(titles.at(language)).hasMatch())
            file.fail(place("title", columnName(language)),
                      "must be words of letters separated by single blanks (it becomes the file name)");
    }
    return titles;
}

// ["translation"] or ["translation", "second translation"].
std::pair<QString, QString> readTranslations(const JsonFile& file, const QJsonObject& entry, Language language,
                                             const QString& phrasePlace)
{
    const QString where = place(phrasePlace, columnName(language));
    const QJsonArray list = file.array(entry, columnName(language), phrasePlace);
    // The list must hold one or two texts.
    if (list.isEmpty() || list.size() > 2)
        file.fail(where, "must list the translation and at most one second translation");
    for (int i = 0; i < list.size(); ++i) {
        const QString at = place(where, i);
        if (!list[i].isString()) file.fail(at, "must be a text");
        checkRequiredText(file, at, list[i].toString());
    }
    // The second translation is "" when only one is given.
    return {list[0].toString(), list.size() == 2 ? list[1].toString() : QString()};
}

SubjectSource readSubject(const QString& path, const SubjectSetSource& set)
{
    const JsonFile file(path);
    file.checkKeys(file.root(), {"title", "phrases"}, "");
    const std::vector<Language> languages = set.interfaceLanguages();
    SubjectSource subject;
    subject.source = path;
    // The file name without its last extension: "food_and_drink.json" gives "food_and_drink".
    subject.name = QFileInfo(path).completeBaseName();
    subject.titles = readTitles(file, languages);

    // Takes the first edition, so the folder is expected to have at least one.
    const Edition& naming = set.editions.front();
    // With an English naming edition, extension "fre" and title "Food and Drink", this gives
    // "food_and_drink.fre", so the source must be food_and_drink.json.
    const QString fileName = subjectFileName(subject.titles.at(naming.interfaceLanguage), naming.extension);
    // The comparison heeds letter case, so Food_and_drink.json fails.
    if (subject.name + "." + naming.extension != fileName)
        file.fail(place("title", columnName(naming.interfaceLanguage)),
                  "\"" + subject.titles.at(naming.interfaceLanguage) + "\" gives the store name \"" + fileName +
                      "\"; name the source file " + QFileInfo(fileName).completeBaseName() + ".json");

    const QJsonArray phrases = file.array(file.root(), "phrases", "");
    if (phrases.isEmpty() || phrases.size() > kMaxPhrasesPerSubject)
        file.fail("phrases", "a subject holds 1 to " + QString::number(kMaxPhrasesPerSubject) + " phrases, not " +
                                 QString::number(phrases.size()));
    for (int i = 0; i < phrases.size(); ++i) {
        const QString where = place("phrases", i);
        const QJsonObject entry = file.object(phrases[i], where);
        // Each phrase holds "phrase" plus one key per interface language, no others.
        file.checkKeys(entry, keysOf(languages, {"phrase"}), where);
        PhraseSource phrase;
        phrase.phrase = file.text(entry, "phrase", where);
        checkRequiredText(file, place(where, "phrase"), phrase.phrase);
        for (const Language language : languages)
            phrase.translations[language] = readTranslations(file, entry, language, where);
        subject.phrases.push_back(phrase);
    }
    return subject;
}

// Two subjects must not make the same store in any edition (file names are told apart
// without regard to letter case, as the subject lists do).
void checkStoreNamesDiffer(const SubjectSetSource& set)
{
    // Checked per edition because titles and extensions differ between editions; "Food and Drink"
    // and "Food And Drink" both give food_and_drink.fre and clash.
    for (const Edition& edition : set.editions) {
        std::set<QString> names;
        for (const SubjectSource& subject : set.subjects) {
            const QString fileName = subjectFileName(subject.titles.at(edition.interfaceLanguage), edition.extension);
            if (!names.insert(fileName.toLower()).second)
                throw ContentError(subject.source, "makes the store " + fileName + " of " + edition.programCode +
                                                       ", as another subject does");
        }
    }
}

}  // namespace

// Linear search by source name; the pointer points into `subjects`.
const SubjectSource* SubjectSetSource::find(const QString& name) const
{
    for (const SubjectSource& subject : subjects)
        if (subject.name == name) return &subject;
    return nullptr;
}

const Edition* SubjectSetSource::edition(const QString& programCode) const
{
    for (const Edition& candidate : editions)
        if (candidate.programCode == programCode) return &candidate;
    return nullptr;
}

// Keeps the first place of each language, so editions with interfaces English, Spanish, English
// give English, Spanish.
std::vector<Language> SubjectSetSource::interfaceLanguages() const
{
    std::vector<Language> languages;
    for (const Edition& candidate : editions)
        if (std::find(languages.begin(), languages.end(), candidate.interfaceLanguage) == languages.end())
            languages.push_back(candidate.interfaceLanguage);
    return languages;
}

const Subject* SubjectSet::find(const QString& name) const
{
    for (const Subject& subject : subjects)
        if (subject.name == name) return &subject;
    return nullptr;
}

Texts readLanguageTexts(const JsonFile& file, const QJsonObject& object, const QString& key, const QString& where,
                        const std::vector<Language>& languages)
{
    // The place used in errors, such as title.English.
    const QString at = place(where, key);
    if (!object.contains(key)) file.fail(at, "is missing");
    const QJsonObject byLanguage = file.object(object.value(key), at);
    file.checkKeys(byLanguage, keysOf(languages), at);
    Texts texts;
    for (const Language language : languages) texts[language] = file.text(byLanguage, columnName(language), at);
    return texts;
}

QString subjectFileName(const QString& title, const QString& extension)
{
    // SkipEmptyParts drops empty words from the split: "Food and Drink" with "fre" gives
    // "food_and_drink.fre".
    return title.toLower().split(' ', Qt::SkipEmptyParts).join('_') + "." + extension;
}

SubjectSetSource readSubjectSet(const QString& folder)
{
    SubjectSetSource set;
    // The last path component, which a custom store's "subjects" field must match.
    set.folderName = QFileInfo(folder).fileName();
    set.languageSource = folder + "/" + kLanguageFile;
    readEditions(set);

    const QDir dir(folder);
    for (const QString& entry : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        if (entry == kLanguageFile) continue;
        set.subjects.push_back(readSubject(dir.filePath(entry), set));
    }
    // A folder with only language.json is refused.
    if (set.subjects.empty()) throw ContentError(folder, "holds no subject (one *.json file per subject)");
    // Run after every subject is read, since it compares subjects with one another.
    checkStoreNamesDiffer(set);
    return set;
}

SubjectSet subjectsOfEdition(const SubjectSetSource& set, const Edition& edition)
{
    // The subjects carry this edition's program code and extension, and the folder's voice and
    // language file.
    SubjectSet shipped{set.folderName, edition.programCode, edition.extension, set.voice, set.languageSource, {}};
    for (const SubjectSource& source : set.subjects) {
        Subject subject;
        subject.title = source.titles.at(edition.interfaceLanguage);
        subject.name = source.name;
        subject.fileName = subjectFileName(subject.title, edition.extension);
        subject.source = source.source;
        for (const PhraseSource& phrase : source.phrases) {
            // `at` throws std::out_of_range unless `edition` is one of the folder's editions,
            // whose interface languages every phrase carries.
            const auto& [translation, translation2] = phrase.translations.at(edition.interfaceLanguage);
            subject.phrases.push_back({phrase.phrase, translation, translation2});
        }
        shipped.subjects.push_back(subject);
    }
    return shipped;
}

}  // namespace contentbuilder
