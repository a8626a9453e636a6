/*
 * Measures vectors and narrows wide numbers to `int`, clamping before each cast.
 */
#include "Engine/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Vessalin
{
float Vec2::Length() const
{
    return std::hypot(x, y);
}

float Vec2::Degrees() const
{
    return std::atan2(y, x) * 180 / Pi;
}

int RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    const double bounded = std::clamp<double>(value, INT_MIN, INT_MAX);
    // The remainder is counted from the nearest integer, the even one on a tie: 2.5 - 0.5 gives 2,
    // 3.5 + 0.5 gives 4.
    return static_cast<int>(bounded - std::remainder(bounded, 1.0));
}

int Saturate(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
} // namespace Vessalin
