/*
 * Checks Timer's rules on a clock the test controls: a zero or negative interval never fires, a
 * new interval restarts an enabled timer, enabling again does not restart it, and disabling then
 * enabling starts a fresh count. Each Timer gets a driver from FakeTicks, and the clock moves only
 * in advance. advance repeatedly takes the running driver due soonest within the target time,
 * moves the clock to its due time, schedules its next tick one period later and runs its tick. The
 * last test uses Timer's default driver on the real event loop.
 */
#include "platform/ui/Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using platform::ui::Timer;
using platform::ui::TimerDriver;

namespace {

// Time for the timers under test: it moves only when told, and each timer's
// ticks that fall due meanwhile run in time order.
class FakeTicks {
public:
    // Each call registers a new Driver in drivers_ through its constructor, and the Driver's
    // destructor removes it when the Timer that owns it goes away.
    std::unique_ptr<TimerDriver> driver() { return std::make_unique<Driver>(*this); }

    // Moves time on by ms. Called from a handler, it stands for a wait inside
    // the tick: the other timers tick meanwhile.
    void advance(qint64 ms)
    {
        const qint64 until = now_ + ms;
        // Each pass runs one tick: with until 250 and two 20 ms timers, ticks come at 20, 40 and
        // so on, up to 240.
        while (Driver* next = nextDue(until)) {
            now_ = next->due;
            // The next due time is set before the tick runs, so a nested advance from inside the
            // handler already sees this driver as due one period later.
            next->due += next->period;
            // A copy: the handler may destroy the timer and its driver.
            const std::function<void()> tick = next->tick;
            tick();
        }
        // A nested advance may already have moved now_ past until, and max keeps the clock from
        // going back.
        now_ = std::max(now_, until);
    }

private:
    struct Driver : TimerDriver {
        explicit Driver(FakeTicks& ticks) : ticks(ticks) { ticks.drivers_.push_back(this); }
        ~Driver() override { std::erase(ticks.drivers_, this); }

        void start(int periodMs, const std::function<void()>& onTick) override
        {
            running = true;
            period = periodMs;
            // The count starts from the current time, so each start gives a fresh full period.
            due = ticks.now_ + periodMs;
            tick = onTick;
        }
        void stop() override { running = false; }

        FakeTicks& ticks;
        bool running = false;
        int period = 0;
        qint64 due = 0;
        std::function<void()> tick;
    };

    // Returns the running driver due soonest, no later than until. On equal due times, the strict
    // < keeps the one registered first.
    Driver* nextDue(qint64 until) const
    {
        Driver* next = nullptr;
        for (Driver* driver : drivers_)
            if (driver->running && driver->due <= until && (!next || driver->due < next->due))
                next = driver;
        return next;
    }

    qint64 now_ = 0;
    std::vector<Driver*> drivers_;
};

class TimerRules : public ::testing::Test {
protected:
    FakeTicks ticks;
};

}  // namespace

TEST_F(TimerRules, AnIntervalOfZeroNeverFires)
{
    Timer timer(0, true, ticks.driver());
    QSignalSpy spy(&timer, &Timer::timeout);
    ticks.advance(10'000);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(timer.isEnabled());

    // A timer enabled with interval 0 starts once it gets an interval, and its first tick comes 20
    // ms later.
    timer.setInterval(20);  // an enabled timer starts as soon as it gets an interval
    ticks.advance(20);
    EXPECT_EQ(spy.count(), 1);

    timer.setInterval(0);
    ticks.advance(10'000);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(TimerRules, EnablingARunningTimerDoesNotRestartIt)
{
    Timer timer(400, true, ticks.driver());
    QSignalSpy spy(&timer, &Timer::timeout);
    ticks.advance(250);
    timer.setEnabled(true);
    // 250 + 149 = 399 ms since the start, one short of the 400 ms tick.
    ticks.advance(149);
    EXPECT_EQ(spy.count(), 0);
    ticks.advance(1);
    EXPECT_EQ(spy.count(), 1) << "the tick comes 400 ms after the start, not after the second enabling";
}

TEST_F(TimerRules, SettingTheIntervalRestartsAnEnabledTimer)
{
    Timer timer(400, true, ticks.driver());
    QSignalSpy spy(&timer, &Timer::timeout);
    ticks.advance(250);
    // The restart at 250 ms moves the tick to 650 ms, so nothing comes at 649 and one tick comes
    // at 650.
    timer.setInterval(400);  // even to the same value
    ticks.advance(399);
    EXPECT_EQ(spy.count(), 0);
    ticks.advance(1);
    EXPECT_EQ(spy.count(), 1);

    timer.setEnabled(false);
    timer.setInterval(100);  // a disabled timer keeps still
    ticks.advance(1000);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(timer.interval(), 100);
}

TEST_F(TimerRules, DisablingStopsAndEnablingStartsAFreshCount)
{
    Timer timer(60, false, ticks.driver());
    QSignalSpy spy(&timer, &Timer::timeout);
    ticks.advance(120);
    EXPECT_EQ(spy.count(), 0);
    timer.setEnabled(true);
    // Enabled at 120 ms, it is due at 180. After the tick at 180 and 30 ms more, it is disabled at
    // 210 and enabled again at 360, so it is next due at 420.
    ticks.advance(59);
    EXPECT_EQ(spy.count(), 0);
    ticks.advance(1);
    EXPECT_EQ(spy.count(), 1);
    ticks.advance(30);
    timer.setEnabled(false);
    ticks.advance(150);
    EXPECT_EQ(spy.count(), 1);
    timer.setEnabled(true);
    ticks.advance(59);
    EXPECT_EQ(spy.count(), 1) << "the count starts afresh, not 30 ms into the old one";
    ticks.advance(1);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(TimerRules, ShortIntervalsRunAtTheShortestTickAndNegativeOnesCountAsZero)
{
    Timer timer(1, true, ticks.driver());
    QSignalSpy spy(&timer, &Timer::timeout);
    // An interval of 1 is expected to be raised to kShortestTickMs: the first tick comes at that
    // time and ten more follow in ten times it, making 11.
    ticks.advance(Timer::kShortestTickMs - 1);
    EXPECT_EQ(spy.count(), 0);
    ticks.advance(1);
    EXPECT_EQ(spy.count(), 1);
    ticks.advance(10 * Timer::kShortestTickMs);
    EXPECT_EQ(spy.count(), 11);
    EXPECT_EQ(timer.interval(), 1) << "the interval reads as it was set";

    timer.setInterval(-5);
    EXPECT_EQ(timer.interval(), 0);
    ticks.advance(1000);
    EXPECT_EQ(spy.count(), 11);
}

TEST_F(TimerRules, ATickNeverRunsInsideItsOwnHandlerButOtherTimersDo)
{
    Timer slow(20, true, ticks.driver());
    Timer other(20, true, ticks.driver());
    int depth = 0;
    int deepest = 0;
    int slowTicks = 0;
    int otherTicks = 0;
    QObject::connect(&slow, &Timer::timeout, [&] {
        ++slowTicks;
        deepest = std::max(deepest, ++depth);
        if (slowTicks == 1)
            ticks.advance(150);  // a pause inside the tick, as a game's wait does
        --depth;
    });
    QObject::connect(&other, &Timer::timeout, [&] { ++otherTicks; });
    // Both timers are due at 20, and slow fires first because it was registered first. Its 150 ms
    // pause runs other at 20 to 160, 8 ticks. Back outside, both fire at 180, 200, 220 and 240,
    // giving other 12 ticks and slow 5.
    ticks.advance(250);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(otherTicks, 12);
    EXPECT_EQ(slowTicks, 5) << "its ticks during the pause are dropped; it goes on once the handler has returned";
}

TEST_F(TimerRules, AHandlerMayDestroyItsTimer)
{
    auto* timer = new Timer(20, true, ticks.driver());
    Timer other(20, true, ticks.driver());
    int ran = 0;
    int otherTicks = 0;
    QObject::connect(timer, &Timer::timeout, [&] {
        ++ran;
        delete timer;
    });
    QObject::connect(&other, &Timer::timeout, [&] { ++otherTicks; });
    // The copy taken in advance keeps the handler alive while it deletes the timer. other still
    // fires at 20 to 100, 5 times.
    ticks.advance(100);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(otherTicks, 5);
}

// On the event loop's own timer, with time to spare for a busy machine.
TEST(Timer, FiresOnTheEventLoopAndMayBeDestroyedByItsHandler)
{
    // With no driver given, the timer runs on the event loop. The wait below allows up to 10 s.
    auto* timer = new Timer(20, true);
    bool ran = false;
    QObject::connect(timer, &Timer::timeout, [&] {
        ran = true;
        delete timer;
    });
    QElapsedTimer elapsed;
    elapsed.start();
    while (!ran && elapsed.elapsed() < 10'000)
        QTest::qWait(10);
    EXPECT_TRUE(ran);
}
