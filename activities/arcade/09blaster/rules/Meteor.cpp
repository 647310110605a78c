/*
 * Animates one meteor as a single pixel: while idle, a call may launch one at random; while
 * running, a call erases, moves and repaints it until it ends.
 */
#include "activities/arcade/09blaster/rules/Meteor.h"

#include "activities/arcade/09blaster/rules/BlasterLayout.h"

namespace blaster {

using namespace layout;

void Meteor::step(Raster& raster, const platform::RandomSource& random)
{
    if (!running_) {
        // Only a draw of exactly 1 launches, and the launching call draws nothing yet.
        if (random.below(kMeteorChance) != 1)
            return;
        running_ = true;
        length_ = random.below(kMeteorLengths) + kMeteorShortest;
        x_ = random.below(kMeteorLefts) + kMeteorLeftmost;
        y_ = random.below(kMeteorTops) + kMeteorHighest;
        dx_ = random.below(kMeteorStepsX) + kMeteorSlowestX;
        if (random.below(2) == 0)
            dx_ = -dx_;
        dy_ = random.below(kMeteorStepsY) + kMeteorSlowestY;
        steps_ = 0;
        return;
    }
    raster.setPixel(x_, y_, kNone);
    x_ += dx_;
    y_ += dy_;
    ++steps_;
    // The old pixel is already erased here, so an ended meteor leaves no trace.
    if (length_ < steps_ || y_ > kMeteorLowestY) {
        running_ = false;
        return;
    }
    const int green = random.below(255);
    const int blue = random.below(255);
    raster.setPixel(x_, y_, opaque(255, green, blue));
}

}  // namespace blaster
