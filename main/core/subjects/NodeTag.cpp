/*
 * Builds a NodeTag for each kind of tree node and answers which group a kind falls in (folder,
 * subject, phrase or virtual). joined() flattens a tag into one '*'-separated string, and
 * tagField() splits such a string and returns a single field from it. The folder and subject
 * factories set only the fields their kind uses.
 */
#include "main/core/subjects/NodeTag.h"

#include <QStringList>

namespace subjects {

NodeTag NodeTag::topFolder(NodeKind kind)
{
    NodeTag tag;
    tag.kind = kind;
    return tag;
}

NodeTag NodeTag::customFolder(const QString& storeFile)
{
    NodeTag tag;
    tag.kind = NodeKind::CustomFolder;
    tag.file = storeFile;
    return tag;
}

NodeTag NodeTag::subject(NodeKind kind, const QString& subjectFile)
{
    NodeTag tag;
    tag.kind = kind;
    tag.file = subjectFile;
    return tag;
}

NodeTag NodeTag::randomMix()
{
    NodeTag tag;
    tag.kind = NodeKind::RandomMix;
    return tag;
}

NodeTag NodeTag::customGroup(std::int64_t groupKey)
{
    NodeTag tag;
    tag.kind = NodeKind::CustomGroup;
    tag.groupKey = groupKey;
    return tag;
}

NodeTag NodeTag::phraseOf(NodeKind kind, const QString& subjectFile, std::int64_t key,
                          const QString& phrase, const QString& translation,
                          const QString& translation2)
{
    // Fields not named here, such as groupKey, keep their default member values.
    return NodeTag{.kind = kind,
                   .file = subjectFile,
                   .key = key,
                   .phrase = phrase,
                   .translation = translation,
                   .translation2 = translation2};
}

NodeTag NodeTag::placeholder()
{
    return NodeTag{};
}

bool NodeTag::isFolder() const
{
    switch (kind) {
    case NodeKind::InstalledFolder:
    case NodeKind::RandomSubjectFolder:
    case NodeKind::RandomPhrasesFolder:
    case NodeKind::CustomFolder:
        return true;
    default:
        return false;
    }
}

bool NodeTag::isSubject() const
{
    switch (kind) {
    case NodeKind::InstalledSubject:
    case NodeKind::RandomSubject:
    // The random mix and custom groups count as subjects although neither names a subject file;
    // isVirtual() singles out these two.
    case NodeKind::RandomMix:
    case NodeKind::CustomGroup:
        return true;
    default:
        return false;
    }
}

bool NodeTag::isPhrase() const
{
    return kind == NodeKind::Phrase || kind == NodeKind::CustomPhrase;
}

bool NodeTag::isVirtual() const
{
    return kind == NodeKind::RandomMix || kind == NodeKind::CustomGroup;
}

QString NodeTag::joined() const
{
    switch (kind) {
    case NodeKind::InstalledFolder:
        return QStringLiteral("FOLDER*INSTALLED_SUBJECTS");
    case NodeKind::RandomSubjectFolder:
        return QStringLiteral("FOLDER*RANDOM_SUBJECT");
    case NodeKind::RandomPhrasesFolder:
        return QStringLiteral("FOLDER*RANDOM_PHRASES");
    case NodeKind::CustomFolder:
        return QStringLiteral("FOLDER*") + file;
    case NodeKind::InstalledSubject:
    case NodeKind::RandomSubject:
        return QStringLiteral("SUBJECT*") + file;
    case NodeKind::RandomMix:
        return QStringLiteral("SUBJECT*VIRTUALSUBJECT");
    case NodeKind::CustomGroup:
        return QStringLiteral("SUBJECT*VIRTUALSUBJECT*") + QString::number(groupKey);
    case NodeKind::Phrase:
    case NodeKind::CustomPhrase:
        // For file "gaps.fre", key 3, "trois", "three" and an empty second translation, this gives
        // "gaps.fre*3*trois*three*", whose field 1 is "3".
        return QStringList{file, QString::number(key), phrase, translation, translation2}.join('*');
    case NodeKind::Placeholder:
        break;
    }
    // A Placeholder, and any kind value outside the cases above, ends here as "IGNORE".
    return QStringLiteral("IGNORE");
}

// Splits on every '*', so for "SUBJECT*VIRTUALSUBJECT*12" part 0 is "SUBJECT" and part 2 is "12";
// a negative part or one past the last field gives nullopt instead of throwing.
std::optional<QString> tagField(const QString& joinedTag, int part)
{
    const QStringList fields = joinedTag.split('*');
    if (part < 0 || part >= fields.size()) return std::nullopt;
    return fields.at(part);
}

}  // namespace subjects
