/*
 * Splits the unit square into one wedge per hero and tests which polygon a point lies in.
 * DivideMap builds each wedge from the centre and points on a rim beyond the map, all through
 * AroundCentre; IsPointInPolygon works on the resulting corners.
 */
#include "Scenes/IntroScene/HeroArea.h"

#include <cmath>

namespace Vessalin
{
namespace
{
constexpr Vec2 Centre{0.5F, 0.5F};
constexpr float SeatRadius = 0.3F;
/// Far enough out for the slices to cover the map's corners.
constexpr float RimRadius = 1.5F;
constexpr int RimSteps = 4;

Vec2 AroundCentre(float turns, float radius)
{
    return Centre + Vec2{std::sin(2 * Pi * turns), std::cos(2 * Pi * turns)} * radius;
}
} // namespace

std::vector<HeroArea> DivideMap(const std::vector<std::string>& heroIds)
{
    std::vector<HeroArea> areas;
    for (const auto& heroId : heroIds)
    {
        const float slice = 1 / static_cast<float>(heroIds.size());
        // The areas made so far serve as the index: with four heroes the middles lie at 0, 0.25,
        // 0.5 and 0.75 turns.
        const float middle = slice * static_cast<float>(areas.size());
        std::vector<Vec2> corners{Centre};
        for (int step = 0; step <= RimSteps; ++step)
            corners.push_back(AroundCentre(middle + slice * (static_cast<float>(step) / RimSteps - 0.5F), RimRadius));
        areas.push_back({heroId, std::move(corners), AroundCentre(middle, SeatRadius)});
    }
    return areas;
}

bool IsPointInPolygon(Vec2 point, const std::vector<Vec2>& polygon)
{
    bool inside = false;
    for (std::size_t index = 0; index < polygon.size(); ++index)
    {
        const auto a = polygon[index];
        const auto b = polygon[(index + 1) % polygon.size()];
        // An edge with equal ends in y fails the first test, so the division never meets a zero
        // height.
        if ((point.y < a.y) != (point.y < b.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}
} // namespace Vessalin
