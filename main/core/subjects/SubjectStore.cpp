/*
 * Reads installed subject stores: whole phrase lists, one phrase by key or by position, a
 * recording, the phrase count and the edition's program code. Each public function opens the store
 * read-only by path for that one call. The helpers share the column list and the conversion from a
 * row to a SubjectPhrase, so every reader returns texts passed through platform::text::composed.
 * The read functions return an empty optional for a missing phrase, and the require functions
 * throw std::runtime_error built by phraseGone.
 */
#include "main/core/subjects/SubjectStore.h"

#include "platform/store/Store.h"
#include "platform/text/Composed.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <stdexcept>

namespace subjects {

namespace {

using platform::OpenMode;
using platform::Row;
using platform::Store;

// bsound is selected only on request, and phraseFrom takes the same WithSound value, so it reads
// that column only when the query included it.
QString phraseColumns(WithSound sound)
{
    return sound == WithSound::Yes
               ? QStringLiteral("pkPhraseNo, tPhrase, tTranslation, tTranslation2, bsound")
               : QStringLiteral("pkPhraseNo, tPhrase, tTranslation, tTranslation2");
}

QString composedText(const Row& row, const QString& column)
{
    return platform::text::composed(row.at(column).toText());
}

SubjectPhrase phraseFrom(const Row& row, WithSound sound)
{
    SubjectPhrase phrase;
    phrase.key = row.at(QStringLiteral("pkPhraseNo")).toInt();
    phrase.phrase = composedText(row, QStringLiteral("tPhrase"));
    phrase.translation = composedText(row, QStringLiteral("tTranslation"));
    phrase.translation2 = composedText(row, QStringLiteral("tTranslation2"));
    if (sound == WithSound::Yes) phrase.sound = row.at(QStringLiteral("bsound")).toBlob();
    return phrase;
}

// The message names the file but not its folder: key 4 in ".../mixed.fre" gives "The phrase 4 is
// no longer in the subject mixed.fre.".
std::string phraseGone(const QString& storePath, std::int64_t key)
{
    return QStringLiteral("The phrase %1 is no longer in the subject %2.")
        .arg(key)
        .arg(QFileInfo(storePath).fileName())
        .toStdString();
}

// Only the front row is converted, and an empty result becomes nullopt.
std::optional<SubjectPhrase> firstPhrase(const std::vector<Row>& rows, WithSound sound)
{
    if (rows.empty()) return std::nullopt;
    return phraseFrom(rows.front(), sound);
}

}  // namespace

std::vector<SubjectPhrase> readSubjectPhrases(const QString& storePath)
{
    return readFirstSubjectPhrases(storePath, -1);  // a negative limit is none
}

std::vector<SubjectPhrase> readFirstSubjectPhrases(const QString& storePath, int count)
{
    const Store store = Store::open(storePath, OpenMode::ReadOnly);
    const std::vector<Row> rows = store.query(
        "SELECT " + phraseColumns(WithSound::No) + " FROM tblPhrases ORDER BY rowid LIMIT ?", {count});
    std::vector<SubjectPhrase> phrases;
    phrases.reserve(rows.size());
    for (const Row& row : rows) phrases.push_back(phraseFrom(row, WithSound::No));
    return phrases;
}

QByteArray requireSubjectSound(const QString& storePath, std::int64_t key)
{
    const Store store = Store::open(storePath, OpenMode::ReadOnly);
    const std::vector<Row> rows = store.query(QStringLiteral("SELECT bsound FROM tblPhrases WHERE pkPhraseNo = ?"), {key});
    // An absent key throws here, whereas readSubjectPhrase returns nullopt; otherwise the blob in
    // the single selected column is returned as read.
    if (rows.empty()) throw std::runtime_error(phraseGone(storePath, key));
    return rows.front().at(0).toBlob();
}

std::optional<SubjectPhrase> readSubjectPhrase(const QString& storePath, std::int64_t key,
                                               WithSound sound)
{
    const Store store = Store::open(storePath, OpenMode::ReadOnly);
    return firstPhrase(store.query("SELECT " + phraseColumns(sound) +
                                       " FROM tblPhrases WHERE pkPhraseNo = ?",
                                   {key}),
                       sound);
}

SubjectPhrase requireSubjectPhrase(const QString& storePath, std::int64_t key, WithSound sound)
{
    std::optional<SubjectPhrase> phrase = readSubjectPhrase(storePath, key, sound);
    if (!phrase) throw std::runtime_error(phraseGone(storePath, key));
    // Moving out of the optional passes the phrase and any sound blob on without copying them.
    return std::move(*phrase);
}

std::optional<SubjectPhrase> readSubjectPhraseAt(const QString& storePath, std::int64_t position)
{
    // Positions are 1-based, and 0 or less returns nothing without opening the store. Position 3
    // becomes OFFSET 2, so with keys 1, 4 and 7 it finds key 7 despite the gaps.
    if (position < 1) return std::nullopt;
    const Store store = Store::open(storePath, OpenMode::ReadOnly);
    return firstPhrase(store.query("SELECT " + phraseColumns(WithSound::No) +
                                       " FROM tblPhrases ORDER BY rowid LIMIT 1 OFFSET ?",
                                   {position - 1}),
                       WithSound::No);
}

std::int64_t countSubjectPhrases(const QString& storePath)
{
    const Store store = Store::open(storePath, OpenMode::ReadOnly);
    // count(*) always yields exactly one row, so front() is never called on an empty result; the
    // value is read by index, not by its alias n.
    return store.query(QStringLiteral("SELECT count(*) AS n FROM tblPhrases")).front().at(0).toInt();
}

QString readProgramCode(const QString& storePath)
{
    const Store store = Store::open(storePath, OpenMode::ReadOnly);
    const std::vector<Row> rows =
        store.query(QStringLiteral("SELECT tProgramCode FROM tblProperties ORDER BY rowid LIMIT 1"));
    // An empty tblProperties raises the same StoreException type the store itself throws, with the
    // full path in a translatable message.
    if (rows.empty())
        throw platform::StoreException(
            platform::StoreError::Other,
            QCoreApplication::translate("Lessondesk", "The subject store %1 names no edition.")
                .arg(storePath));
    return rows.front().at(0).toText();
}

}  // namespace subjects
