/*
 * Keeps a game's elapsed-time text from a time-of-day source: start records the start time, each
 * tick while running rebuilds the text, and stop keeps the last text.
 */
#include "activities/framework/elapsed/GameClock.h"

#include <utility>

namespace elapsed {

GameClock::GameClock(TimeOfDayClock source) : source_(std::move(source)) {}

void GameClock::reset()
{
    text_ = ElapsedTime().text();
    running_ = false;
}

void GameClock::start()
{
    start_ = source_();
    running_ = true;
    text_ = ElapsedTime().text();
}

const QString& GameClock::tick()
{
    if (running_)
        text_ = Elapsed_Time(start_, source_());
    return text_;
}

}  // namespace elapsed
