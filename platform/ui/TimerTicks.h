#pragma once

#include "platform/ui/Timer.h"

#include <functional>

namespace platform::ui {

// Tests tick a window's timers by hand through these, so a hand tick obeys the
// timer's rules as a tick of its driver does: a disabled timer, one with an
// interval of 0, and one whose handler is running do not fire.

// Ticks timer once; true when its handler ran.
bool tickTimer(Timer& timer);

// Ticks timer up to `times` times, stopping at the first tick that does not fire
// (or once a handler has destroyed the timer). Returns the ticks that fired.
int tickTimer(Timer& timer, int times);

// Ticks timer until done() holds, at most maxTicks times, stopping as
// tickTimer(timer, times) does. Returns the ticks that fired.
int tickTimerUntil(Timer& timer, const std::function<bool()>& done, int maxTicks);

// From now on timer ticks only when a test ticks it; its interval and its
// enabled state keep their meaning. Not from inside the timer's own handler.
void tickOnlyByHand(Timer& timer);

}  // namespace platform::ui
