/*
 * Tests the platform::ui waits. waitDurationMs and waitSeconds count from the time of day rounded
 * to a whole second and measure on the monotonic clock. Events and timers run during a plain wait,
 * while waitForSound drops input and holds timers but still handles a close or a termination
 * signal at once. RollingWait extends a running wait instead of starting another inside it. Most
 * tests create a TestClock, which is activeClock() until it is destroyed.
 */
#include "platform/ui/Clock.h"
#include "platform/ui/TerminationSignals.h"
#include "platform/ui/TestClock.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Wait.h"

#include "PostedInput.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using namespace platform::ui;

TEST(Wait, StartsAtTheTimeOfDayRoundedToAWholeSecond)
{
    struct Case {
        int seconds;
        int msOfDay;
        qint64 duration;
    };
    // Worked case: 1 s at 10.490 s of day rounds down to 10, so the wait ends at 11.000 and lasts
    // 510 ms. At 10.510 it rounds up to 11 and lasts 1490 ms. With 0 s, the wait at 10.600 rounds
    // to 11 and lasts 400 ms, while at 10.400 the rounded end has already passed and it lasts 0.
    const Case cases[] = {
        {1, 10'000, 1000},
        {1, 10'490, 510},   // just before the half second: rounded down, about half a second
        {1, 10'510, 1490},  // just after: rounded up, about one and a half
        {1, 10'500, 500},   // halves round to even: 10.5 -> 10
        {1, 11'500, 1500},  // 11.5 -> 12
        {3, 0, 3000},
        {2, 86'399'700, 2300},  // just before midnight: the wait still lasts its time
        {0, 10'400, 0},
        {0, 10'600, 400},
        {-1, 10'000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(waitDurationMs(c.seconds, c.msOfDay), c.duration) << c.seconds << " s at " << c.msOfDay;
}

TEST(Wait, MeasuresOnTheMonotonicClockAcrossMidnight)
{
    // The start is 300 ms before midnight and rounds up to the next whole second, so one second
    // lasts 1300 ms of monotonic time and ends at 00:00:01 of the next day.
    TestClock clock(QDateTime(QDate(2024, 3, 4), QTime(23, 59, 59, 700)));
    clock.setAutoAdvance(true);
    waitSeconds(1);
    EXPECT_EQ(clock.monotonicMs(), 1300);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2024, 3, 5), QTime(0, 0, 1)));
}

// Wait counts from the time of day rounded to a whole second, so a one-second
// wait lasts between half a second and one and a half; midnight changes nothing.
TEST(Wait, OneSecondLastsFromHalfToOneAndAHalfSecondsAlsoAcrossMidnight)
{
    struct Case {
        QTime start;
        qint64 lastsMs;
    };
    const std::vector<Case> cases{
        {QTime(10, 0, 0, 300), 700},
        {QTime(10, 0, 0, 700), 1300},
        {QTime(23, 59, 59, 300), 700},
        {QTime(23, 59, 59, 700), 1300},
        {QTime(0, 0, 0, 0), 1000},
    };
    for (const Case& c : cases) {
        TestClock clock(QDateTime(QDate(2024, 3, 4), c.start));
        clock.setAutoAdvance(true);
        waitSeconds(1);
        EXPECT_NEAR(clock.monotonicMs(), c.lastsMs, 20) << c.start.toString("hh:mm:ss.zzz").toStdString();
    }
}

TEST(Wait, TimersKeepFiringDuringTheWait)
{
    // The start is 100 ms before midnight, so the rounded start is midnight itself and two seconds
    // come to 2.1 s of monotonic time.
    TestClock clock(QDateTime(QDate(2024, 3, 4), QTime(23, 59, 59, 900)));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        clock.advance(100);
    });
    timer.start(1);
    waitSeconds(2);
    // The clock moves only in the timer's steps of 100 ms, so the wait ends on
    // the first step at or after 2.1 seconds (a few steps may run at once).
    EXPECT_GE(ticks, 21);
    EXPECT_GE(clock.monotonicMs(), 2100);
    EXPECT_LT(clock.monotonicMs(), 3000);
}

TEST(Wait, EndsPromptlyOnceTheTestClockIsAdvancedAndEventsRunMeanwhile)
{
    TestClock clock;
    Timer ticker(20, true);
    int ticks = 0;
    QObject::connect(&ticker, &Timer::timeout, [&] { ++ticks; });
    QPushButton button("OK");
    button.show();
    bool clicked = false;
    QObject::connect(&button, &QPushButton::clicked, [&] { clicked = true; });

    // These are real-time timers: the click lands at about 50 ms and the fake clock jumps 5 s at
    // about 150 ms. The wait must end soon after that, having handled the click and the 20 ms
    // ticks in between.
    QTimer::singleShot(50, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
    QTimer::singleShot(150, [&] { clock.advance(5000); });
    QElapsedTimer real;
    real.start();
    waitSeconds(5);
    EXPECT_LT(real.elapsed(), 1000);
    EXPECT_GE(real.elapsed(), 140);
    EXPECT_TRUE(clicked);
    EXPECT_GE(ticks, 3);
}

TEST(Wait, SleepsBetweenEventsOnTheSystemClock)
{
    // No TestClock is alive here, so the wait runs on the system clock and really takes time.
    ASSERT_EQ(dynamic_cast<SystemClock*>(&activeClock()) != nullptr, true);
    const std::clock_t cpuBefore = std::clock();
    QElapsedTimer real;
    real.start();
    waitSeconds(1);
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_GE(real.elapsed(), 490);
    EXPECT_LE(real.elapsed(), 1600);
    // CPU time under a fifth of the elapsed time shows the wait sleeps between events rather than
    // spinning.
    EXPECT_LT(cpuMs, 0.2 * static_cast<double>(real.elapsed()));
}

TEST(Wait, EndsWhenTheProgramQuits)
{
    TestClock clock;
    // This TestClock is never advanced, so only the exit of the event loop can end the 30 s wait
    // early.
    QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
    QElapsedTimer real;
    real.start();
    waitSeconds(30);
    EXPECT_LT(real.elapsed(), 1000);
}

// A window that notes the fake clock's time when it is asked to close.
class ClosingWindow : public QWidget {
public:
    // Stays -1 until a close event arrives; 0 then means the close was handled before the test
    // moved the clock.
    qint64 closedAtMs = -1;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closedAtMs = activeClock().monotonicMs();
        QWidget::closeEvent(event);
    }
};

TEST(WaitForSound, DropsInputAndHoldsTheTimersButAClosingOrASignalIsHandledAtOnce)
{
    cancelForcedEnd();  // the signal below is watched, not obeyed
    TestClock clock;  // the sound lasts until the test moves the clock
    ClosingWindow window;
    auto* button = new QPushButton("OK", &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });
    Timer ticker(20, true);
    int ticks = 0;
    QObject::connect(&ticker, &Timer::timeout, [&] { ++ticks; });
    qint64 signalledAtMs = -1;
    // Records the fake time at which SIGTERM is handled; 0 means it ran during the sound, before
    // the clock moved at 200 ms.
    ASSERT_TRUE(handleTerminationSignals([&] { signalledAtMs = clock.monotonicMs(); }));

    // Ten clicks, a close and a SIGTERM are all queued at the start of the sound, so the
    // timestamps show whether each was handled during it.
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < 10; ++i) testsupport::postClick(button);
        QCoreApplication::postEvent(&window, new QCloseEvent);
        ::raise(SIGTERM);
    });
    // Advancing by exactly the sound's length is what ends the 700 ms wait.
    QTimer::singleShot(200, [&] { clock.advance(700); });
    waitForSound(std::chrono::milliseconds(700));

    EXPECT_EQ(window.closedAtMs, 0) << "closed while the sound played";
    EXPECT_EQ(signalledAtMs, 0) << "the signal handled while the sound played";
    EXPECT_EQ(clock.monotonicMs(), 700);
    EXPECT_EQ(ticks, 0) << "no tick ran under the sound";
    // Lets the held ticker run; a single tick shows that the ticks which fell due during the sound
    // collapse into one.
    QTest::qWait(5);
    EXPECT_EQ(presses, 0) << "the clicks were dropped, not kept for later";
    EXPECT_EQ(ticks, 1) << "the ticks that fell due ran once afterwards";
}

TEST(RollingWait, RequestsMadeWhileItRunsPushItsEndBackInsteadOfNesting)
{
    TestClock clock(QDateTime(QDate(2024, 3, 4), QTime(10, 0)));
    RollingWait wait;
    constexpr int kRequests = 3000;
    int depth = 0;
    int deepest = 0;
    int requests = 0;
    int nestedAnswers = 0;
    // depth is read before it is raised, so deepest stays 1 only if no request made inside the
    // wait starts a wait of its own. wait() returns true only for the call that ran the wait; each
    // false answer is counted in nestedAnswers.
    const auto request = [&] {
        deepest = std::max(deepest, depth);
        ++depth;
        const bool ranIt = wait.wait(1);
        --depth;
        return ranIt;
    };
    // Each request 20 ms after the one before, made from inside the wait; then
    // the clock runs up to one millisecond short of the last request's end.
    std::function<void()> next = [&] {
        if (requests == kRequests) {
            EXPECT_TRUE(wait.isRunning());
            // The last of 3000 requests, 20 ms apart, came at 60000 ms and asks for a second,
            // ending at 61000. Advancing 999 leaves the clock 1 ms short, so the wait must still
            // be running on the next turn until the final millisecond.
            clock.advance(999);
            QTimer::singleShot(0, [&] {
                EXPECT_TRUE(wait.isRunning()) << "the wait ended before the last request's second";
                clock.advance(1);
            });
            return;
        }
        clock.advance(20);
        ++requests;
        QTimer::singleShot(0, next);
        nestedAnswers += request() ? 0 : 1;
    };
    QTimer::singleShot(0, next);
    EXPECT_TRUE(request());
    EXPECT_FALSE(wait.isRunning());
    EXPECT_EQ(requests, kRequests);
    EXPECT_EQ(nestedAnswers, kRequests);
    EXPECT_EQ(deepest, 1) << "a request ran a wait inside the wait";
    EXPECT_EQ(clock.monotonicMs(), kRequests * 20 + 1000);
}

TEST(RollingWait, RunsOnWhenItsOwnerIsDestroyedDuringIt)
{
    TestClock clock;
    auto wait = std::make_unique<RollingWait>();
    // The owner is destroyed from inside its own wait. wait() must still run to the clock's end
    // and return true.
    QTimer::singleShot(0, [&] {
        wait.reset();
        clock.advance(1000);
    });
    EXPECT_TRUE(wait->wait(1));
    EXPECT_EQ(wait, nullptr);
    EXPECT_EQ(clock.monotonicMs(), 1000);
}

TEST(Clock, TestClockRestoresTheSystemClockWhenItGoes)
{
    {
        TestClock clock(QDateTime(QDate(2024, 1, 2), QTime(8, 30, 15, 250)));
        EXPECT_EQ(&activeClock(), &clock);
        // 8 h 30 min 15.25 s is 30615.25 s. After that, setNow moves only the time of day, so the
        // monotonic clock stays at 0.
        EXPECT_DOUBLE_EQ(secondsSinceMidnight(), 8 * 3600 + 30 * 60 + 15.25);
        clock.setNow(QDateTime(QDate(2024, 1, 2), QTime(9, 0)));
        EXPECT_EQ(clock.monotonicMs(), 0);
        clock.advance(1500);
        EXPECT_EQ(clock.now().time(), QTime(9, 0, 1, 500));
    }
    EXPECT_NE(dynamic_cast<SystemClock*>(&activeClock()), nullptr);
}
