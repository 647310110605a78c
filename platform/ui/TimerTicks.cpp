#include "platform/ui/TimerTicks.h"

#include <QPointer>

namespace platform::ui {

namespace {

// A driver that never ticks: only the test's hand does.
class HandDriver : public TimerDriver {
public:
    void start(int, const std::function<void()>&) override {}
    void stop() override {}
};

}  // namespace

bool tickTimer(Timer& timer)
{
    if (!timer.enabled_ || timer.interval_ == 0)
        return false;
    return timer.tick();
}

int tickTimer(Timer& timer, int times)
{
    return tickTimerUntil(timer, [] { return false; }, times);
}

int tickTimerUntil(Timer& timer, const std::function<bool()>& done, int maxTicks)
{
    // A handler may destroy its window and the timer with it.
    const QPointer<Timer> alive(&timer);
    int fired = 0;
    while (fired < maxTicks && !done() && alive && tickTimer(*alive))
        ++fired;
    return fired;
}

void tickOnlyByHand(Timer& timer)
{
    timer.driver_->stop();
    timer.driver_ = std::make_unique<HandDriver>();
}

}  // namespace platform::ui
