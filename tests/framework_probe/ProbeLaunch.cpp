/*
 * Builds a sandboxed copy of the probe program for one test. The constructor sets up the program
 * folder, a captions store and a fresh user store. writeLaunch writes a study list into the temp
 * folder, and start runs the probe with extra environment entries. waitForLine turns the probe's
 * standard output into whole lines and searches them, and the destructor kills a probe that is
 * still running.
 */
#include "ProbeLaunch.h"

#include "platform/files/TempFolder.h"
#include "platform/store/Store.h"
#include "common/schema/Schema.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

ProbeLaunch::ProbeLaunch(const QString& probeExecutable, const QString& root)
    : appFolder_(root + QStringLiteral("/Activities/")),
      tempFolder_(platform::tempFolder()),
      userStore_(root + QStringLiteral("/data/Users.dat")),
      probe_(appFolder_ + QStringLiteral("framework_probe")),
      process_(std::make_unique<QProcess>())
{
    QDir().mkpath(appFolder_);
    QDir().mkpath(root + QStringLiteral("/data"));
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(probe_);
    QFile::copy(probeExecutable, probe_);
    QFile::setPermissions(probe_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Twenty placeholder captions, with the few indices the probe shows given real texts.
    QStringList captions = activitytest::numberedCaptions(20, QStringLiteral("caption"));
    captions[1] = QStringLiteral("Probe");
    captions[2] = QStringLiteral("Read the phrases, then press PLAY.");
    captions[4] = QStringLiteral("points");
    captions[12] = QStringLiteral("How to play");
    captions[13] = QStringLiteral("PLAY");
    activitytest::makeConfigStore(appFolder_, QStringLiteral("framework_probe"), captions);
    // The user store is recreated empty with the user tables, so each launch starts with no
    // scores.
    QFile::remove(userStore_);
    platform::Store store = platform::Store::create(userStore_);
    schema::createUserTables(store);
}

ProbeLaunch::~ProbeLaunch()
{
    // Kills the probe only if it is still running, then waits up to 5 s for it to end.
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

activitytest::Launch ProbeLaunch::writeLaunch(int phraseCount, const std::set<int>& silentSlots)
{
    return activitytest::writeLaunch(tempFolder_, phraseCount, userStore_, silentSlots);
}

bool ProbeLaunch::start(const QString& argument, const QStringList& environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment) {
        // Splits each entry at its first '=', so "A=b=c" sets A to "b=c".
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    process_->setProcessEnvironment(env);
    // The probe's stderr goes to the test's own stderr; only stdout is read as lines.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Clears earlier output so that waitForLine sees only this run.
    pending_.clear();
    lines_.clear();
    process_->start(probe_, {argument});
    return process_->waitForStarted(10000);
}

void ProbeLaunch::readLines()
{
    // A trailing line without its newline stays in pending_ until the rest arrives.
    pending_ += process_->readAllStandardOutput();
    qsizetype end = 0;
    while ((end = pending_.indexOf('\n')) >= 0) {
        lines_ << QString::fromUtf8(pending_.left(end));
        pending_.remove(0, end + 1);
    }
}

QString ProbeLaunch::waitForLine(const QString& prefix, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // checked remembers how many lines have been scanned, so each line is tested once per call.
    qsizetype checked = 0;
    while (true) {
        readLines();
        for (; checked < lines_.size(); ++checked) {
            if (lines_[checked].startsWith(prefix)) return lines_[checked];
        }
        // Gives an empty string on timeout, or once the process has ended with no match. Output
        // written just before the exit is still found, because readLines runs before this check.
        if (deadline.hasExpired() || process_->state() == QProcess::NotRunning) return {};
        // The timeout is at least 1 ms, so neither an expired deadline (0) nor a never-expiring
        // one (-1) reaches waitForReadyRead.
        process_->waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
}
