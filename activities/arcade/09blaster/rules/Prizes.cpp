/*
 * Turns hits into points or lives: UFO points fall as the distance grows, and a star's kind
 * chooses its prize.
 */
#include "activities/arcade/09blaster/rules/Prizes.h"

#include "activities/arcade/09blaster/rules/BlasterLayout.h"

namespace blaster {

int ufoPoints(int distance)
{
    struct Band {
        int below;
        int factor;
    };
    static constexpr Band bands[] = {{1, 10}, {2, 8}, {4, 7}, {8, 5}, {16, 4}, {24, 3}, {32, 2}};
    // The bands ascend, so the first bound above the distance wins: distance 3 fails 1 and 2 and
    // meets 4, giving factor 7; 32 or more falls through to factor 1.
    for (const Band& band : bands)
        if (distance < band.below)
            return layout::kUfoPointsPerFactor * band.factor;
    return layout::kUfoPointsPerFactor;
}

StarPrize starPrize(int kind, int lives)
{
    // Kind 1 gives a life below the cap, and fixed points once lives are full.
    if (kind == 1)
        return lives < layout::kMostLives ? StarPrize{true, 0} : StarPrize{false, layout::kFullLivesStarPoints};
    return StarPrize{false, kind * layout::kStarPointsPerKind};
}

}  // namespace blaster
