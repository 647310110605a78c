/*
 * Tests the hand-ticking helpers: tickTimer fires a Timer's timeout directly and returns whether
 * it fired, under the rules a driver's tick would follow. The repeated forms count fires, and the
 * tests expect them to stop when the timer stops firing or is destroyed, when a condition holds,
 * or after maxTicks. Every Timer here gets a RecordingDriver, which never calls its tick, so each
 * timeout seen comes from these helpers.
 */
#include "platform/ui/TimerTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using platform::ui::Timer;
using platform::ui::TimerDriver;
using platform::ui::tickOnlyByHand;
using platform::ui::tickTimer;
using platform::ui::tickTimerUntil;

namespace {

// A driver that only records what the timer asks of it.
struct RecordingDriver : TimerDriver {
    // The count is shared so the test can read how many starts there were, and use_count shows
    // whether the timer still holds the driver.
    explicit RecordingDriver(std::shared_ptr<int> starts) : starts(std::move(starts)) {}
    void start(int, const std::function<void()>&) override { ++*starts; }
    void stop() override {}
    std::shared_ptr<int> starts;
};

// For tests that do not look at starts; the count is thrown away with the driver.
std::unique_ptr<TimerDriver> quietDriver() { return std::make_unique<RecordingDriver>(std::make_shared<int>()); }

}  // namespace

TEST(TimerTicks, AHandTickFiresOnlyWhereTheDriversTickWould)
{
    struct Case {
        int interval;
        bool enabled;
        bool fires;
    };
    // An interval of 1 fires because short intervals are raised, not zeroed. A zero or negative
    // interval never fires, and neither does a disabled timer.
    for (const Case& c : {Case{100, true, true}, Case{1, true, true}, Case{100, false, false}, Case{0, true, false},
                          Case{-5, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", enabled " << c.enabled);
        Timer timer(c.interval, c.enabled, quietDriver());
        int ran = 0;
        QObject::connect(&timer, &Timer::timeout, [&ran] { ++ran; });
        EXPECT_EQ(tickTimer(timer), c.fires);
        EXPECT_EQ(ran, c.fires ? 1 : 0);
    }
}

TEST(TimerTicks, AHandTickInsideTheTimersOwnHandlerIsDroppedButOtherTimersFire)
{
    Timer timer(50, true, quietDriver());
    Timer other(50, true, quietDriver());
    int depth = 0;
    int deepest = 0;
    // Starts true, so the test also fails if the nested call never happens.
    bool nestedFired = true;
    bool otherFired = false;
    QObject::connect(&timer, &Timer::timeout, [&] {
        deepest = std::max(deepest, ++depth);
        nestedFired = tickTimer(timer);
        otherFired = tickTimer(other);
        --depth;
    });
    EXPECT_TRUE(tickTimer(timer));
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(nestedFired);
    EXPECT_TRUE(otherFired);
    EXPECT_TRUE(tickTimer(timer)) << "once its handler has returned it fires again";
}

TEST(TimerTicks, RepeatedTicksStopWhereTheTimerStopsFiring)
{
    Timer timer(50, true, quietDriver());
    int ran = 0;
    QObject::connect(&timer, &Timer::timeout, [&] {
        if (++ran == 3)
            timer.setEnabled(false);
    });
    // The third fire disables the timer, so the count is 3 although up to 10 were allowed.
    EXPECT_EQ(tickTimer(timer, 10), 3);
    EXPECT_EQ(ran, 3);

    timer.setEnabled(true);
    // ran goes from 3 to 5 in two ticks. The condition is checked before each tick, so when it
    // already holds no tick is made.
    EXPECT_EQ(tickTimerUntil(timer, [&] { return ran == 5; }, 10), 2);
    EXPECT_EQ(tickTimerUntil(timer, [] { return false; }, 4), 4) << "at most maxTicks";
    EXPECT_EQ(tickTimerUntil(timer, [] { return true; }, 4), 0) << "done before the first tick";
}

TEST(TimerTicks, RepeatedTicksStopWhenAHandlerDestroysTheTimer)
{
    auto* timer = new Timer(50, true, quietDriver());
    int ran = 0;
    QObject::connect(timer, &Timer::timeout, [&] {
        if (++ran == 2)
            delete timer;
    });
    // Only the two fires before the delete are counted, and nothing is fired after the timer is
    // gone.
    EXPECT_EQ(tickTimer(*timer, 10), 2);
}

TEST(TimerTicks, ATimerTickedOnlyByHandLeavesItsDriverAndKeepsItsRules)
{
    auto starts = std::make_shared<int>();
    Timer timer(100, true, std::make_unique<RecordingDriver>(starts));
    // Constructing an enabled timer with a positive interval starts its driver once.
    ASSERT_EQ(*starts, 1);
    tickOnlyByHand(timer);
    // A use_count of 1 means only the test's pointer is left, so the driver has been destroyed.
    EXPECT_EQ(starts.use_count(), 1) << "the driver is gone, so nothing ticks the timer by itself";

    // Without its driver, the timer still follows the interval and enabled rules when ticked by
    // hand.
    timer.setInterval(40);
    EXPECT_TRUE(tickTimer(timer));
    timer.setEnabled(false);
    EXPECT_FALSE(tickTimer(timer));
    timer.setEnabled(true);
    timer.setInterval(0);
    EXPECT_FALSE(tickTimer(timer));
    EXPECT_EQ(timer.interval(), 0);
}
