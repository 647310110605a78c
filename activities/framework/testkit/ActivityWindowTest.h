#pragma once

// The fixture of an activity's window tests: the activity started in-process
// on a launch written by the real writer, with the shipped configuration store
// of the build, a user store made from the built template, the fake clock, the
// modal windows answered, message boxes recorded and the end of the program
// observed instead of taken.
#include "activities/framework/startup/ActivityWindow.h"
#include "activities/framework/testkit/ActivityTestKit.h"
#include "activities/framework/testkit/ModalDriver.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TestClock.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace activitytest {

class ActivityWindowTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kActivityPid = 4242;

    void SetUp() override;
    void TearDown() override;

    // Writes a launch of `count` phrases ("phrase i", "translation i"), or of
    // these phrase texts, and starts the window on it: true once its game runs.
    bool start(activity::ActivityWindow& window, int count);
    bool start(activity::ActivityWindow& window, const QStringList& phrases);
    bool start(activity::ActivityWindow& window, const QStringList& phrases, const QStringList& translations);

    // The activity's own copy of the sound of phrase `slot`.
    QString copyPath(int slot) const;
    // What the recording sound backend has played so far, one line per sound.
    static QStringList soundLines();
    // The score rows of the user store, with these columns ("*": all of them).
    std::vector<platform::Row> scoreRows(const QString& columns = QStringLiteral("*")) const;
    // Checks that the user store holds one score row, whose columns read as these
    // texts; the columns not named are not read.
    struct ScoreCell {
        QString column;
        QString text;
    };
    void expectOneScoreRow(const std::vector<ScoreCell>& cells) const;
    // The cells of the one row of the one score window shown, after checking
    // that exactly one was shown, headed `top10`, holding that one row and
    // selecting it ({} when it was not so).
    QStringList shownScoreRow(const QString& top10);

    platform::ui::TestClock clock{QDateTime(QDate(2024, 6, 3), QTime(9, 30, 0))};
    platform::ui::MessageBoxRecorder boxes;
    ModalDriver modals;
    activity::ActivityEnvironment environment;  // temp folder, built Activities folder, kActivityPid
    QString userStore;                          // Users.dat made from the built template
    Launch launch;
    edition::InterfaceLanguage interfaceLanguage = edition::InterfaceLanguage::English;  // of the launch start() writes
    std::vector<int> endCodes;  // one entry per end of the program asked for

private:
    bool startOn(activity::ActivityWindow& window);
};

}  // namespace activitytest
