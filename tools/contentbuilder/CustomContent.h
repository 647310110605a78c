#pragma once

#include "SubjectContent.h"

#include <QString>

#include <vector>

namespace contentbuilder {

// A shipped custom subject store as written in content/custom/: its name and group
// names in every interface language of the subjects it draws on, and its phrases as
// references (subject source name and key) into that subject folder.
struct CustomReference {
    QString subject;  // the subject's source name
    int key = 0;
};

struct CustomGroupSource {
    Texts names;
    std::vector<CustomReference> phrases;
};

struct CustomStoreSource {
    QString source;  // the content file it was read from
    const SubjectSetSource* subjects = nullptr;
    Texts names;
    std::vector<CustomGroupSource> groups;
};

// One phrase of a shipped custom subject: a reference to an installed phrase, with a
// copy of its texts taken from that subject (so the copy always matches).
struct CustomPhrase {
    const Subject* subject = nullptr;
    int key = 0;  // the phrase's key in that subject store
    const Phrase& phrase() const { return subject->phrases[static_cast<size_t>(key - 1)]; }
};

struct CustomGroup {
    QString name;
    std::vector<CustomPhrase> phrases;
};

// A custom subject store as one edition ships it in the custom-subjects folder.
struct CustomStoreContent {
    QString name;       // the folder name the tree shows; the file is name + ".v" + extension
    QString extension;  // of the installed subjects it refers to
    std::vector<CustomGroup> groups;

    QString fileName() const { return name + ".v" + extension; }
};

// Reads every *.json of content/custom/, checking the references against the subject
// folders already read.
std::vector<CustomStoreSource> readCustomStores(const QString& folder, const std::vector<SubjectSetSource>& subjectSets);

// The store in the interface language of the edition that ships `subjects`, its
// phrases pointing into `subjects`.
CustomStoreContent customStoreOfEdition(const CustomStoreSource& store, const SubjectSet& subjects,
                                        Language interfaceLanguage);

}  // namespace contentbuilder
