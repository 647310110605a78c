#pragma once

#include <QByteArray>
#include <QString>

namespace studylist {

// The outcome of writing a hand-off file: empty error text when it was written.
struct WriteResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Writes a hand-off file with platform::writeFileAtomically (a reader never meets
// a half-written file; only its owner may read it), giving a failure as the
// result's error text.
WriteResult writeHandoffFile(const QString& path, const QByteArray& bytes);

}  // namespace studylist
