#pragma once

#include <QtGlobal>

#include <chrono>
#include <memory>

namespace platform::ui {

// Waits about `seconds` while window events keep running: timers fire, clicks and
// paints are handled, and the thread sleeps while nothing happens.
//
// The start is the time of day rounded to the nearest whole second (halves to
// even), so a wait lasts from seconds - 0.5 to seconds + 0.5. The rounding is taken
// from the time of day once; the time itself is measured on the monotonic clock,
// so midnight or a change of the system time makes no difference. Ends early when
// the program's event loops are being left.
void waitSeconds(int seconds);

// Waits `length` for a sound played synchronously. Window events run as in
// waitSeconds, with two differences: the learner's input that arrives meanwhile
// is dropped, and no Timer ticks until the wait is over (a tick that falls due
// runs once afterwards), so the game does not move under the handler that plays
// the sound. Painting, closing a window and a termination signal are handled at
// once; the caller checks afterwards whether the program is ending.
void waitForSound(std::chrono::milliseconds length);

// How long waitSeconds(seconds) lasts when started at msOfDay milliseconds after
// midnight; never negative.
qint64 waitDurationMs(int seconds, int msOfDay);

// One wait that later requests push back instead of running a wait of their own
// inside it: however many come while it runs (from a click handled during the
// wait, say), the stack holds one wait, and it ends `seconds` after the latest
// request, measured as waitSeconds measures it.
class RollingWait {
public:
    // With no wait of this object running: waits as waitSeconds does (its end
    // pushed back by the requests made meanwhile) and returns true once it is
    // over or the program's event loops are being left. With one running further
    // down the stack: moves its end to this request's end, never earlier, and
    // returns false at once.
    bool wait(int seconds);
    bool isRunning() const { return state_->running; }

private:
    struct State {
        bool running = false;
        qint64 endMs = 0;
    };
    // Shared with the running wait, which must outlive an owner destroyed by an
    // event it handles.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform::ui
