/*
 * Names, places and cleans up the hidden temporary files the builder writes before renaming them
 * to their real names. Failures from rename and from the platform file helpers become a
 * ContentError naming the target.
 */
#include "AtomicFile.h"

#include "ContentError.h"
#include "platform/files/FileCopy.h"
#include "platform/files/FileError.h"
#include "platform/files/Rename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace contentbuilder {

namespace {

QString systemError()
{
    // Must run right after the failing call, before anything else can change errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

QString temporarySibling(const QString& target)
{
    const QFileInfo info(target);
    // Example: target /out/a.db in process 4242 gives /out/.contentbuilder-4242-a.db, so two
    // builders running at once in one folder use different temporaries.
    return info.dir().filePath(QString(kTemporaryPrefix) + QString::number(QCoreApplication::applicationPid()) +
                               "-" + info.fileName());
}

bool placeFile(const QString& temporary, const QString& target, Placement placement)
{
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(target);
    if (placement == Placement::Replace) {
        // std::rename replaces an existing target in one step.
        if (std::rename(from.constData(), to.constData()) != 0)
            throw ContentError(target, "cannot be put in place: " + systemError());
        return true;
    }
    // Never replaces an existing name, so a file that appeared meanwhile (a learner's
    // own store) is left alone.
    try {
        platform::renameNoReplace(temporary, target);
        return true;
    } catch (const platform::FileError& error) {
        QFile::remove(temporary);
        // A taken name gives false, not an error.
        if (error.kind() == platform::FileErrorKind::Exists) return false;
        throw ContentError(target, "cannot be put in place: " + error.text());
    }
}

void writeCacheFile(const QString& target, const QByteArray& bytes)
{
    try {
        platform::writeFileAtomically(target, bytes);
    } catch (const platform::FileError& error) {
        throw ContentError(target, "cannot be written: " + error.text());
    }
}

void removeLeftoverTemporaries(const QString& folder)
{
    const QDir dir(folder);
    // Hidden is needed because the dot-prefixed names count as hidden files and would otherwise be
    // skipped.
    const QStringList leftovers =
        dir.entryList({QString(kTemporaryPrefix) + "*"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : leftovers) QFile::remove(dir.filePath(name));
}

}  // namespace contentbuilder
