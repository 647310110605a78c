#include "activities/framework/windows/ScoreSlide.h"

#include <algorithm>
#include <cmath>

namespace activity {

ScoreSlide::Direction ScoreSlide::directionFor(double random01)
{
    const int n = std::clamp(static_cast<int>(std::floor(random01 * 4)) + 1, 1, 4);
    return static_cast<Direction>(n);
}

ScoreSlide::ScoreSlide(Direction direction, const QPoint& startTwips)
    : direction_(direction), position_(startTwips)
{
}

bool ScoreSlide::step()
{
    if (ended_) return true;
    // One twip the slide's way, for Up, Down, Left and Right in turn.
    static constexpr QPoint kUnits[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const QPoint unit = kUnits[static_cast<int>(direction_) - 1];
    position_ += unit * kStepTwips;
    // How far the slide has gone its way from the screen's top-left corner.
    ended_ = QPoint::dotProduct(position_, unit) >= kLimitTwips;
    return ended_;
}

}  // namespace activity
