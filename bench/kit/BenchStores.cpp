/*
 * Writes the scratch stores the benches read. makeBenchFolders clears the folder, then fills it
 * through makeInstalled, which hands on to makeSubjectStore, and through makeCustom. Each store is
 * created, given its schema, and filled inside one transaction that is committed at the end.
 */
#include "bench/kit/BenchStores.h"

#include "common/schema/Schema.h"
#include "platform/store/Store.h"

#include <QDir>

#include <cstdio>

namespace benchkit {

namespace {

void makeInstalled(const QString& path, int number)
{
    // Ten phrases of 8000 bytes each, labelled by the store's number, so store 3 holds "phrase 1
    // of 3" and so on.
    makeSubjectStore(path, 10, 8000, QString::number(number));
}

void makeCustom(const QString& path)
{
    platform::Store store = platform::Store::create(path);
    schema::createCustomStore(store);
    platform::Transaction transaction(store);
    for (int group = 1; group <= 10; ++group) {
        store.execute("INSERT INTO tblParents (tName) VALUES (?)", {QString("Group %1").arg(group)});
        // The group's generated key links its ten phrases through fkParent.
        const std::int64_t key = store.lastInsertId();
        for (int phrase = 1; phrase <= 10; ++phrase)
            store.execute("INSERT INTO tblPhrases (fkParent, tfilename, nPhraseNo, tPhrase, tTranslation, "
                          "tTranslation2) VALUES (?, ?, ?, ?, ?, ?)",
                          {key, QString("subject_%1.fre").arg(phrase), phrase, QString("p %1").arg(phrase),
                           QString("t %1").arg(phrase), QString()});
    }
    transaction.commit();
}

}  // namespace

void makeSubjectStore(const QString& path, int phrases, int recordingBytes, const QString& label)
{
    platform::Store store = platform::Store::create(path);
    schema::createSubjectStore(store, QStringLiteral("dvlfre"));
    platform::Transaction transaction(store);
    // One buffer of recordingBytes 'w' bytes serves as the sound of every row.
    const QByteArray sound(recordingBytes, 'w');
    for (int key = 1; key <= phrases; ++key)
        store.execute("INSERT INTO tblPhrases (pkPhraseNo, tPhrase, tTranslation, tTranslation2, bsound) "
                      "VALUES (?, ?, ?, ?, ?)",
                      {key, QString("phrase %1 of %2").arg(key).arg(label),
                       QString("translation %1").arg(key), QString(), sound});
    transaction.commit();
}

void makeBenchFolders(const QString& folder, int installed, int custom)
{
    const QString subjects = folder + "/Subjects/";
    const QString customs = folder + "/Custom/";
    // Removes the whole folder first, so no store from an earlier make is left behind.
    QDir(folder).removeRecursively();
    QDir().mkpath(subjects);
    QDir().mkpath(customs);
    // Numbers are zero-padded to four digits, so n = 7 gives subject_0007.fre; custom stores use
    // three, as in "Folder 007.vfre".
    for (int n = 1; n <= installed; ++n) makeInstalled(subjects + QString("subject_%1.fre").arg(n, 4, 10, QChar('0')), n);
    for (int n = 1; n <= custom; ++n) makeCustom(customs + QString("Folder %1.vfre").arg(n, 3, 10, QChar('0')));
    std::printf("made %d installed and %d custom stores in %s\n", installed, custom, qPrintable(folder));
}

}  // namespace benchkit
