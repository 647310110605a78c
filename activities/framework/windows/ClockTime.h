#pragma once

#include "activities/framework/elapsed/ElapsedTime.h"

namespace activity {

// The time of day the active clock reads: the system's, or a test's fake clock.
elapsed::TimeOfDay timeOfDayNow();

}  // namespace activity
