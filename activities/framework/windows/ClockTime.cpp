/*
 * Reads the time of day, without the date, from whichever clock platform::ui::activeClock returns.
 */
#include "activities/framework/windows/ClockTime.h"

#include "platform/ui/Clock.h"

#include <QDateTime>

namespace activity {

elapsed::TimeOfDay timeOfDayNow()
{
    return elapsed::TimeOfDay::fromTime(platform::ui::activeClock().now().time());
}

}  // namespace activity
