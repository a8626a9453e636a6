#pragma once

#include "Engine/Math.h"

#include <string>
#include <vector>

namespace Vessalin
{
/// A hero's part of the map, which runs from 0,0 at its lower left corner to 1,1.
struct HeroArea
{
    std::string heroId;
    std::vector<Vec2> normalizedCorners;
    /// Where the hero stands.
    Vec2 seat;
};

/// Gives each hero an equal slice of the map, clockwise from the top, whichever heroes the backend offers.
std::vector<HeroArea> DivideMap(const std::vector<std::string>& heroIds);
/// By the even-odd rule.
bool IsPointInPolygon(Vec2 point, const std::vector<Vec2>& polygon);
} // namespace Vessalin
