/*
 * Writes the program's stores from content already read and checked. buildStore creates a store at
 * a path and runs a fill callback inside one transaction, committing and closing only when the
 * callback returns. Each fill function first creates its schema and then inserts rows in the order
 * the content holds them. The custom store links each group's phrases to the group row just
 * inserted and copies the phrase texts from the installed subject.
 */
#include "StoreWriters.h"

#include "platform/store/Store.h"
#include "common/edition/Editions.h"
#include "common/schema/Schema.h"

#include <QStringList>

namespace contentbuilder {

namespace {

void insertCaptions(platform::Store& store, const CaptionTable& captions)
{
    // One row per caption in table order, so a caption's position in the table decides its place
    // in tblCaptions.
    for (const CaptionRow& row : captions.rows)
        store.execute("INSERT INTO tblCaptions (English, Spanish) VALUES (?, ?)", {row.english, row.spanish});
}

void insertLinkedTexts(platform::Store& store, const QString& table, const std::vector<LinkedText>& list)
{
    // The table name is one of two fixed names, never data.
    for (const LinkedText& item : list)
        store.execute("INSERT INTO " + table + " (English, Spanish, link) VALUES (?, ?, ?)",
                      {item.english, item.spanish, item.link});
}

void insertTips(platform::Store& store, const QMap<QString, QStringList>& tips)
{
    // One column per program code, in the order the edition table lists them; column names come
    // from that list, not from content.
    const QStringList& codes = edition::programCodes();
    QStringList marks;
    for (qsizetype i = 0; i < codes.size(); ++i) marks << "?";
    const QString sql = "INSERT INTO tblTips (" + codes.join(", ") + ") VALUES (" + marks.join(", ") + ")";
    // The row count comes from the first code's list: with codes [a, b], where a has 3 tips and b
    // has 2, three rows are written and b's third value is an empty QString from value(r).
    const qsizetype rows = tips.value(codes.first()).size();
    for (qsizetype r = 0; r < rows; ++r) {
        platform::Params values;
        for (const QString& code : codes) values.emplace_back(tips.value(code).value(r));
        store.execute(sql, values);
    }
}

}  // namespace

void buildStore(const QString& path, const std::function<void(platform::Store&)>& fill)
{
    platform::Store store = platform::Store::create(path);
    platform::Transaction transaction(store);
    // commit is reached only when fill returns normally.
    fill(store);
    transaction.commit();
    store.close();
}

void fillTemplateStore(platform::Store& store, const TemplateContent& content)
{
    schema::createTemplateStore(store);
    insertCaptions(store, content.captions);
    insertLinkedTexts(store, "tblSystemMessages", content.messages);
    insertTips(store, content.tips);
    insertLinkedTexts(store, "tblMenu", content.menu);
}

void fillSubjectStore(platform::Store& store, const SubjectSet& set, const Subject& subject,
                      const std::vector<QByteArray>& recordings)
{
    schema::createSubjectStore(store, set.programCode);
    // Phrase k of the list gets key k + 1, matching CustomPhrase::phrase; recordings must hold one
    // recording per phrase in the same order, or at() throws.
    for (size_t k = 0; k < subject.phrases.size(); ++k) {
        const Phrase& phrase = subject.phrases[k];
        store.execute(
            "INSERT INTO tblPhrases (pkPhraseNo, tPhrase, tTranslation, tTranslation2, bsound) VALUES (?, ?, ?, ?, ?)",
            {static_cast<int>(k + 1), phrase.phrase, phrase.translation, phrase.translation2, recordings.at(k)});
    }
}

void fillCustomStore(platform::Store& store, const CustomStoreContent& content)
{
    schema::createCustomStore(store);
    for (const CustomGroup& group : content.groups) {
        store.execute("INSERT INTO tblParents (tName) VALUES (?)", {group.name});
        // Read straight after the group's insert, so it is that group's row id, which its phrases
        // take as fkParent.
        const std::int64_t parent = store.lastInsertId();
        for (const CustomPhrase& item : group.phrases) {
            const Phrase& phrase = item.phrase();
            // The custom phrase stores its subject's file name and key alongside texts copied from
            // that phrase.
            store.execute("INSERT INTO tblPhrases (fkParent, tfilename, nPhraseNo, tPhrase, tTranslation, tTranslation2) "
                          "VALUES (?, ?, ?, ?, ?, ?)",
                          {parent, item.subject->fileName, item.key, phrase.phrase, phrase.translation,
                           phrase.translation2});
        }
    }
}

void fillActivityConfigStore(platform::Store& store, const CaptionTable& captions, const ButtonImages& images)
{
    schema::createActivityConfigStore(store);
    insertCaptions(store, captions);
    // Two rows in this order: the normal images first, then the highlighted ones.
    store.execute("INSERT INTO tblImages (bEnglish, bSpanish) VALUES (?, ?)", {images.englishNormal, images.spanishNormal});
    store.execute("INSERT INTO tblImages (bEnglish, bSpanish) VALUES (?, ?)",
                  {images.englishHighlighted, images.spanishHighlighted});
}

}  // namespace contentbuilder
