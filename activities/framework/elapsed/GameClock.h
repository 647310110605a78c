#pragma once

#include "activities/framework/elapsed/ElapsedTime.h"

#include <QString>

#include <functional>

namespace elapsed {

// The time of day a clock reads.
using TimeOfDayClock = std::function<TimeOfDay()>;

// The clock of a time-scored game: once started it shows how long the game has
// run, brought up to date on each tick, and keeps its last text when stopped.
class GameClock {
public:
    explicit GameClock(TimeOfDayClock source);

    // False when no source of the time of day was given.
    bool hasSource() const { return static_cast<bool>(source_); }

    // Stopped, showing 00:00:00.
    void reset();
    // Runs from the present time of day, showing 00:00:00 until the next tick.
    void start();
    // The clock timer's tick: the text is brought up to date while the clock runs.
    const QString& tick();
    void stop() { running_ = false; }

    bool running() const { return running_; }
    const QString& text() const { return text_; }

private:
    TimeOfDayClock source_;
    TimeOfDay start_;
    QString text_ = ElapsedTime().text();
    bool running_ = false;
};

}  // namespace elapsed
