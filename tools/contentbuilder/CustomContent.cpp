/*
 * Reads the custom subject stores of content/custom/ and turns one into what an edition ships.
 * readCustomStores reads each *.json in file name order through readCustomStore. That step matches
 * the "subjects" field to a subject folder already read, reads the names in that folder's
 * interface languages, and checks that each phrase reference names a subject of the folder and a
 * key within its phrases. readCustomStores then refuses two stores of one folder that share a name
 * in some language. customStoreOfEdition later picks one interface language and resolves each
 * reference to an installed Subject, relying on the checks made while reading.
 */
#include "CustomContent.h"

#include "ContentError.h"
#include "JsonFile.h"
#include "TextRules.h"

#include <QDir>

#include <set>
#include <tuple>

namespace contentbuilder {

namespace {

// Returns a pointer into `sets`, which the store keeps, so the subject folders must outlive the
// stores read against them and must not be resized meanwhile.
const SubjectSetSource* findSet(const std::vector<SubjectSetSource>& sets, const QString& folderName)
{
    for (const SubjectSetSource& set : sets)
        if (set.folderName == folderName) return &set;
    return nullptr;
}

// {"English": "...", "Spanish": "..."}: a name for each interface language of the
// subjects' editions, none empty.
Texts readNames(const JsonFile& file, const QJsonObject& object, const QString& where, const SubjectSetSource& set)
{
    // One entry per distinct interface language of the folder's editions, so two editions with a
    // Spanish interface still ask for one Spanish name.
    const std::vector<Language> languages = set.interfaceLanguages();
    const Texts names = readLanguageTexts(file, object, "name", where, languages);
    for (const Language language : languages)
        if (names.at(language).isEmpty()) file.fail(place(place(where, "name"), columnName(language)), "is empty");
    return names;
}

CustomStoreSource readCustomStore(const QString& path, const std::vector<SubjectSetSource>& subjectSets)
{
    const JsonFile file(path);
    file.checkKeys(file.root(), {"name", "subjects", "groups"}, "");
    CustomStoreSource store;
    store.source = path;
    const QString setName = file.text(file.root(), "subjects", "");
    store.subjects = findSet(subjectSets, setName);
    // The dereference that follows depends on file.fail ending the read when no folder matches.
    if (!store.subjects) file.fail("subjects", "names no subject folder \"" + setName + "\" under content/subjects");
    const SubjectSetSource& set = *store.subjects;
    store.names = readNames(file, file.root(), "", set);
    // A store name becomes a file name (name + ".v" + extension), so each language's name gets the
    // file name rules.
    for (const auto& [language, name] : store.names) checkFileName(path, "name." + columnName(language), name);

    const QJsonArray groups = file.array(file.root(), "groups", "");
    for (int g = 0; g < groups.size(); ++g) {
        const QString groupPlace = place("groups", g);
        const QJsonObject groupEntry = file.object(groups[g], groupPlace);
        file.checkKeys(groupEntry, {"name", "phrases"}, groupPlace);
        // Group names are stored as row texts (tblParents), not file names, so they get the phrase
        // text rules instead.
        CustomGroupSource group{readNames(file, groupEntry, groupPlace, set), {}};
        for (const auto& [language, name] : group.names)
            checkPhraseText(file, place(place(groupPlace, "name"), columnName(language)), name);

        const QJsonArray phrases = file.array(groupEntry, "phrases", groupPlace);
        // Same bound as a subject: 1 to kMaxPhrasesPerSubject (10) references per group.
        if (phrases.isEmpty() || phrases.size() > kMaxPhrasesPerSubject)
            file.fail(place(groupPlace, "phrases"),
                      "a custom subject holds 1 to " + QString::number(kMaxPhrasesPerSubject) + " phrases");
        for (int p = 0; p < phrases.size(); ++p) {
            const QString where = place(place(groupPlace, "phrases"), p);
            const QJsonObject entry = file.object(phrases[p], where);
            file.checkKeys(entry, {"subject", "key"}, where);
            const CustomReference reference{file.text(entry, "subject", where), file.number(entry, "key", where)};
            // Looked up only in the store's own folder, by the subject's source file base name.
            const SubjectSource* subject = set.find(reference.subject);
            if (!subject) file.fail(place(where, "subject"), "no subject \"" + reference.subject + "\" in " + setName);
            // Keys are 1-based, as CustomPhrase::phrase subtracts one: for a subject of 10
            // phrases, keys 1 to 10 pass and 0 or 11 fail.
            if (reference.key < 1 || reference.key > static_cast<int>(subject->phrases.size()))
                file.fail(place(where, "key"), reference.subject + " has no phrase " + QString::number(reference.key));
            group.phrases.push_back(reference);
        }
        store.groups.push_back(group);
    }
    return store;
}

}  // namespace

std::vector<CustomStoreSource> readCustomStores(const QString& folder, const std::vector<SubjectSetSource>& subjectSets)
{
    std::vector<CustomStoreSource> stores;
    // Two stores of one subject folder must not make one file in any language (file
    // names are told apart without regard to letter case, as the store lists do).
    std::set<std::tuple<const SubjectSetSource*, Language, QString>> fileNames;
    const QDir dir(folder);
    // Name order keeps the stores, and which of two clashing stores gets the error, the same on
    // every run.
    for (const QString& entry : dir.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        stores.push_back(readCustomStore(dir.filePath(entry), subjectSets));
        const CustomStoreSource& store = stores.back();
        // The folder pointer is part of the key, so stores of different folders may share a name;
        // lower-casing makes "Travel" and "travel" clash.
        for (const auto& [language, name] : store.names)
            if (!fileNames.emplace(store.subjects, language, name.toLower()).second)
                throw ContentError(store.source, "its " + columnName(language) + " name \"" + name +
                                                     "\" is that of another custom store");
    }
    return stores;
}

CustomStoreContent customStoreOfEdition(const CustomStoreSource& store, const SubjectSet& subjects,
                                        Language interfaceLanguage)
{
    // `at` throws std::out_of_range unless interfaceLanguage is one of the interface languages of
    // the store's folder, so the caller passes an edition of that folder.
    CustomStoreContent shipped{store.names.at(interfaceLanguage), subjects.extension, {}};
    for (const CustomGroupSource& group : store.groups) {
        CustomGroup shippedGroup{group.names.at(interfaceLanguage), {}};
        for (const CustomReference& reference : group.phrases)
            shippedGroup.phrases.push_back({subjects.find(reference.subject), reference.key});
        shipped.groups.push_back(shippedGroup);
    }
    return shipped;
}

}  // namespace contentbuilder
