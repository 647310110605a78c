/*
 * Timer emits timeout at a fixed interval through a TimerDriver, by default a precise QTimer; a
 * constructor takes another driver instead. While any TimerHold exists, ticks are not delivered.
 * Each timer that misses ticks is recorded once, and when the last hold ends each recorded timer
 * still alive gets one queued catch-up tick. A timer also drops any tick that arrives while its
 * own timeout handler is running.
 */
#include "platform/ui/Timer.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::ui {

namespace {

// Ticks on the event loop's precise timer.
class QtTimerDriver : public TimerDriver {
public:
    QtTimerDriver()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        // The connection's context is timer_, so it dies with the driver and no tick reaches a
        // destroyed driver.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            // A copy: the handler may destroy the timer and this driver with it.
            const std::function<void()> tick = tick_;
            tick();
        });
    }

    void start(int periodMs, const std::function<void()>& tick) override
    {
        tick_ = tick;
        timer_.start(periodMs);
    }

    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
    std::function<void()> tick_;
};

// The number of TimerHold objects alive. Holds nest: only when the count returns to 0 are held
// ticks released.
int gHolds = 0;

std::vector<QPointer<Timer>>& heldTimers()
{
    static std::vector<QPointer<Timer>> timers;
    return timers;
}

}  // namespace

Timer::Timer(QObject* parent) : Timer(0, false, parent) {}

Timer::Timer(int intervalMs, bool enabled, QObject* parent)
    : Timer(intervalMs, enabled, std::make_unique<QtTimerDriver>(), parent)
{
}

Timer::Timer(int intervalMs, bool enabled, std::unique_ptr<TimerDriver> driver, QObject* parent)
    : QObject(parent), driver_(std::move(driver)), interval_(std::max(intervalMs, 0))
{
    // Going through setEnabled starts the driver here when the timer is built enabled.
    setEnabled(enabled);
}

Timer::~Timer() = default;

void Timer::setInterval(int ms)
{
    interval_ = std::max(ms, 0);
    // Restarting even when the interval is unchanged starts the period over. On a disabled timer,
    // restart only stops the driver.
    restart();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    // An interval of 0 means stopped, not a timer that fires at once.
    if (!enabled_ || interval_ == 0) {
        driver_->stop();
        return;
    }
    // The driver's period is never below kShortestTickMs, whatever interval was asked for.
    driver_->start(std::max(interval_, kShortestTickMs), [this] { tick(); });
}

bool Timer::tick()
{
    if (gHolds > 0) {
        // tickHeld_ keeps a single list entry per timer however many ticks a hold swallows.
        if (!tickHeld_) heldTimers().emplace_back(this);
        tickHeld_ = true;
        return false;
    }
    // A nested event loop inside the timeout handler could deliver another tick; that tick is
    // dropped.
    if (inTick_)
        return false;
    inTick_ = true;
    const QPointer<Timer> self(this);
    emit timeout();
    // The handler may have destroyed its window and this timer with it.
    if (self)
        inTick_ = false;
    return true;
}

void Timer::tickAfterHold()
{
    if (!tickHeld_)
        return;
    tickHeld_ = false;
    // The catch-up tick fires only if the timer is still enabled with a nonzero interval when the
    // queued call runs.
    if (enabled_ && interval_ > 0)
        tick();
}

TimerHold::TimerHold() { ++gHolds; }

TimerHold::~TimerHold()
{
    if (--gHolds > 0)
        return;
    // The list is taken empty before the calls are queued. A new hold taken before a queued call
    // runs makes tick record the timer again, because tickAfterHold has already cleared tickHeld_.
    for (const QPointer<Timer>& timer : std::exchange(heldTimers(), {})) {
        // Timers destroyed during the hold are null here and are skipped.
        if (timer)
            QMetaObject::invokeMethod(timer.data(), &Timer::tickAfterHold, Qt::QueuedConnection);
    }
}

}  // namespace platform::ui
