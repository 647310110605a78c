#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

// Runs this test program again in a process of its own, with `environment`
// and only the test `filter` (e.g. "Suite.Case"), and expects that one test to
// pass. A locale or language is read once per process, so a test of the
// system's settings runs its case this way.
void expectPassesInChild(const QString& filter, const QProcessEnvironment& environment);

}  // namespace testsupport
