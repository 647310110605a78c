#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace platform::ui {

// What makes a Timer tick: a Qt timer in the programs; tests give a timer a
// driver that ticks on a clock they move by hand.
class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    // From now on calls tick every periodMs, counting afresh; replaces an earlier start.
    virtual void start(int periodMs, const std::function<void()>& tick) = 0;
    virtual void stop() = 0;
};

// A window timer with these rules:
// - an interval of 0 never fires (whether or not the timer is enabled);
// - enabling a timer that is already enabled changes nothing (it is not restarted);
// - setting the interval of an enabled timer restarts its count, even to the same value;
// - intervals from 1 to 15 ms run at 16 ms, the shortest tick;
// - a tick that falls due while the handler of the previous tick is still running
//   (inside a nested wait or modal window) is dropped, so a handler never runs
//   inside itself; the other timers keep firing.
class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)

public:
    static constexpr int kShortestTickMs = 16;

    explicit Timer(QObject* parent = nullptr);
    Timer(int intervalMs, bool enabled, QObject* parent = nullptr);
    // The same timer, ticked by another driver.
    Timer(int intervalMs, bool enabled, std::unique_ptr<TimerDriver> driver, QObject* parent = nullptr);
    ~Timer() override;

    int interval() const { return interval_; }
    // Negative values count as 0.
    void setInterval(int ms);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

signals:
    void timeout();

private:
    // The test kit ticks a timer by hand under these same rules (TimerTicks.h).
    friend bool tickTimer(Timer& timer);
    friend void tickOnlyByHand(Timer& timer);
    friend class TimerHold;

    void restart();
    // Runs the handler unless it is running already; true when it ran.
    bool tick();
    void tickAfterHold();

    std::unique_ptr<TimerDriver> driver_;
    int interval_ = 0;
    bool enabled_ = false;
    bool inTick_ = false;
    bool tickHeld_ = false;
};

// While one lives, no Timer's handler runs. A tick that falls due meanwhile is
// kept: once the last hold ends, each held timer that is still enabled ticks
// once, from the event loop, as a timer whose thread was busy ticks late.
class TimerHold {
public:
    TimerHold();
    ~TimerHold();
    TimerHold(const TimerHold&) = delete;
    TimerHold& operator=(const TimerHold&) = delete;
};

}  // namespace platform::ui
