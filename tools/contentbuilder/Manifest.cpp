/*
 * Keeps the record of what was made as a JSON object under "files": for each file name, a digest
 * of its inputs and a digest of what was written. load returns an empty manifest when the file
 * cannot be opened, and save writes it back through writeCacheFile. fileDigest gives the SHA-256
 * of a file's bytes in hex.
 */
#include "Manifest.h"

#include "AtomicFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace contentbuilder {

Manifest Manifest::load(const QString& path)
{
    Manifest manifest;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return manifest;
    // Unparsable or wrongly shaped JSON yields empty objects along this chain, so it loads as an
    // empty manifest rather than failing.
    const QJsonObject files = QJsonDocument::fromJson(file.readAll()).object().value("files").toObject();
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        manifest.files[it.key()] = {entry.value("inputs").toString(), entry.value("written").toString()};
    }
    return manifest;
}

void Manifest::save(const QString& path) const
{
    QJsonObject list;
    for (const auto& [name, entry] : files)
        list.insert(name, QJsonObject{{"inputs", entry.inputs}, {"written", entry.written}});
    writeCacheFile(path, QJsonDocument(QJsonObject{{"files", list}}).toJson());
}

QString fileDigest(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty digest.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

}  // namespace contentbuilder
