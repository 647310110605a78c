#pragma once

#include "CaptionTable.h"
#include "JsonFile.h"

#include <QString>

#include <map>
#include <vector>

namespace contentbuilder {

// A text given once for each interface language of the editions that ship it.
using Texts = std::map<Language, QString>;

// One edition that ships the subjects of a folder, as the edition table gives it.
struct Edition {
    QString programCode;  // written into every subject store
    QString extension;    // the subject files' extension, without the dot
    Language interfaceLanguage = Language::English;  // the language of titles and translations
};

struct PhraseSource {
    QString phrase;  // in the language being learnt; spoken once, shared by every edition
    std::map<Language, std::pair<QString, QString>> translations;  // first and second ("" when none)
};

struct SubjectSource {
    QString name;    // "food_and_drink": the source file's name, by which custom stores refer to it
    QString source;  // the content file it was read from
    Texts titles;    // "Food and Drink", "Comida y bebida"
    std::vector<PhraseSource> phrases;  // phrase k has the key k in every edition
};

// A folder of content/subjects/: language.json and one file per subject, each carrying
// the texts of every edition that teaches the folder's language.
struct SubjectSetSource {
    QString folderName;      // "french"
    QString language;        // the language being learnt, as the edition table names it
    QString voice;           // its speech voice
    QString languageSource;  // the language.json it was read from
    std::vector<Edition> editions;        // in table order; the first one names the source files
    std::vector<SubjectSource> subjects;  // in file name order

    const SubjectSource* find(const QString& name) const;
    const Edition* edition(const QString& programCode) const;
    // The interface languages its editions read, each once, in the order listed: every
    // text of the folder is given in these and no other.
    std::vector<Language> interfaceLanguages() const;
};

// What one edition ships: the texts in its interface language.
struct Phrase {
    QString phrase;        // in the language being learnt
    QString translation;   // in the edition's interface language
    QString translation2;  // a second translation, or ""
};

struct Subject {
    QString title;     // "Food and Drink"
    QString name;      // the source's name ("food_and_drink"), the same in every edition
    QString fileName;  // "food_and_drink.fre"
    QString source;    // the content file it was read from
    std::vector<Phrase> phrases;  // phrase k has the key k
};

struct SubjectSet {
    QString folderName;
    QString programCode;
    QString extension;
    QString voice;
    QString languageSource;
    std::vector<Subject> subjects;

    const Subject* find(const QString& name) const;
};

constexpr int kMaxPhrasesPerSubject = 10;  // a study list holds ten phrases

// {"English": "...", "Spanish": "..."} under `key` of object (itself at `where`):
// one text for each of `languages`, no more and no fewer; the caller judges the texts.
Texts readLanguageTexts(const JsonFile& file, const QJsonObject& object, const QString& key, const QString& where,
                        const std::vector<Language>& languages);

// The store file name of a title: its words in lower case joined by "_", "." and the extension.
QString subjectFileName(const QString& title, const QString& extension);

// Reads content/subjects/<folder>/: language.json and every other *.json as a subject.
// The folder's editions are every edition of the table that teaches its language.
// Refuses a subject that lacks a text of an edition, holds one no edition reads, or
// gives two subjects of one edition the same store name.
SubjectSetSource readSubjectSet(const QString& folder);

// The subjects as the edition ships them.
SubjectSet subjectsOfEdition(const SubjectSetSource& set, const Edition& edition);

}  // namespace contentbuilder
