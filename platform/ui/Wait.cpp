#include "platform/ui/Wait.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UserInputBlock.h"

#include <algorithm>

namespace platform::ui {

qint64 waitDurationMs(int seconds, int msOfDay)
{
    const qint64 whole = msOfDay / 1000;
    const qint64 fraction = msOfDay % 1000;
    const bool roundUp = fraction > 500 || (fraction == 500 && whole % 2 == 1);
    const qint64 roundedStart = (whole + (roundUp ? 1 : 0)) * 1000;
    return std::max<qint64>(0, static_cast<qint64>(seconds) * 1000 + roundedStart - msOfDay);
}

namespace {

qint64 waitEndMs(const Clock& source, int seconds)
{
    return source.monotonicMs() + waitDurationMs(seconds, source.now().time().msecsSinceStartOfDay());
}

// Runs window events until the monotonic clock reaches endMs, read again every
// round so that events run meanwhile may push it back; stops early when the
// program's event loops are being left.
void runEventsUntil(Clock& source, const qint64& endMs)
{
    for (qint64 now = source.monotonicMs(); now < endMs; now = source.monotonicMs()) {
        if (!source.runEventsFor(endMs - now))
            return;
    }
}

}  // namespace

void waitSeconds(int seconds)
{
    Clock& source = activeClock();
    runEventsUntil(source, waitEndMs(source, seconds));
}

void waitForSound(std::chrono::milliseconds length)
{
    const TimerHold hold;
    // Destroyed before the hold: input the system held back is dropped while no timer ticks.
    const UserInputBlock block;
    Clock& source = activeClock();
    runEventsUntil(source, source.monotonicMs() + length.count());
}

bool RollingWait::wait(int seconds)
{
    Clock& source = activeClock();
    const qint64 end = waitEndMs(source, seconds);
    if (state_->running) {
        state_->endMs = std::max(state_->endMs, end);
        return false;
    }
    const std::shared_ptr<State> state = state_;
    state->running = true;
    state->endMs = end;
    runEventsUntil(source, state->endMs);
    state->running = false;
    return true;
}

}  // namespace platform::ui
