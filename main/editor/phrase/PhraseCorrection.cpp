/*
 * Writes a correction of one installed phrase back into its subject store and reports how it went.
 * correctPhrase opens the store file named in the tag and reads the row with the tag's key inside
 * a write transaction. It then updates only the columns whose typed text is non-blank after
 * trimming, and returns the tag rebuilt from the texts now stored. The failed helper builds the
 * result for each failure kind.
 */
#include "main/editor/phrase/PhraseCorrection.h"

#include "main/core/subjects/SubjectConnection.h"
#include "platform/store/Store.h"

#include <QStringList>

namespace phraseedit {

namespace {

CorrectionResult failed(CorrectionFailure failure, const QString& error = {})
{
    CorrectionResult result;
    result.failure = failure;
    result.error = error;
    return result;
}

}  // namespace

CorrectionResult correctPhrase(const QString& subjectsDir, const subjects::NodeTag& phrase,
                               const TypedTexts& typed)
{
    try {
        platform::Store store =
            subjects::Subject_Connection_String(subjectsDir + phrase.file, subjects::SubjectStoreKind::InstalledForEditing)
                .open();
        // A store that opens read-only is reported before any transaction begins.
        if (store.isReadOnly()) return failed(CorrectionFailure::ReadOnly);

        platform::Transaction transaction(store, platform::TransactionKind::Immediate);
        const auto rows = store.query(
            QStringLiteral("SELECT tPhrase, tTranslation, tTranslation2 FROM tblPhrases WHERE pkPhraseNo = ?"),
            {phrase.key});
        // Exactly one row must carry the key; none means the phrase has left its store.
        if (rows.size() != 1) return failed(CorrectionFailure::NoPhrase);

        struct Column {
            const char* name;
            QString typed;
            QString stored;
        };
        Column columns[] = {
            {"tPhrase", typed.phrase.trimmed(), rows[0].at(QStringLiteral("tPhrase")).toText()},
            {"tTranslation", typed.translation.trimmed(), rows[0].at(QStringLiteral("tTranslation")).toText()},
            {"tTranslation2", typed.translation2.trimmed(), rows[0].at(QStringLiteral("tTranslation2")).toText()},
        };
        QStringList assignments;
        platform::Params params;
        for (Column& column : columns) {
            // A box that is blank after trimming keeps its column. Otherwise the trimmed text is
            // written and also becomes the stored value, so typing "  the puppy " stores "the
            // puppy".
            if (column.typed.isEmpty()) continue;
            assignments << QString::fromLatin1(column.name) + QStringLiteral(" = ?");
            params.push_back(column.typed);
            column.stored = column.typed;
        }
        // With every box blank no UPDATE runs, yet the transaction is still committed and the tag
        // is rebuilt from the row as read.
        if (!assignments.isEmpty()) {
            params.push_back(phrase.key);
            const std::int64_t changed = store.execute(
                QStringLiteral("UPDATE tblPhrases SET ") + assignments.join(QStringLiteral(", ")) +
                    QStringLiteral(" WHERE pkPhraseNo = ?"),
                params);
            if (changed != 1)
                return failed(CorrectionFailure::Other,
                              QStringLiteral("%1 rows would have changed instead of one.").arg(changed));
        }
        transaction.commit();

        CorrectionResult result;
        result.stored = subjects::NodeTag::phraseOf(phrase.kind, phrase.file, phrase.key, columns[0].stored,
                                                    columns[1].stored, columns[2].stored);
        return result;
    } catch (const platform::StoreException& error) {
        // A read-only refusal raised while opening or writing is reported the same way as the
        // check above; any other store error carries its message.
        if (error.code() == platform::StoreError::ReadOnly) return failed(CorrectionFailure::ReadOnly);
        return failed(CorrectionFailure::Other, QString::fromUtf8(error.what()));
    }
}

}  // namespace phraseedit
