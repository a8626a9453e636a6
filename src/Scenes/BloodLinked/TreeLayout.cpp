/*
 * Turns grid columns and rows into positions around the tree's centre. The constructor finds the
 * corners of the grid and the smallest gap between two nodes, and sets the scale so that this gap
 * becomes one Pitch. Two nodes in neighbouring columns of one row are 25 apart, so the scale is
 * 190 / 25 = 7.6 and they land at x -95 and 95.
 */
#include "Scenes/BloodLinked/TreeLayout.h"

#include <algorithm>
#include <cmath>

namespace Vessalin
{
namespace
{
constexpr float horizontalSpacing = 25;
constexpr float verticalSpacing = 20;

/// Columns run to the right, rows downward.
std::optional<Vec2> GridPoint(const BloodLinkedUpgradeNode& node)
{
    if (!node.gridColumn || !node.gridRow)
        return std::nullopt;
    return Vec2{horizontalSpacing * static_cast<float>(*node.gridColumn),
                -verticalSpacing * static_cast<float>(*node.gridRow)};
}
} // namespace

TreeLayout::TreeLayout(const std::vector<BloodLinkedUpgradeNode>& nodes)
{
    std::vector<Vec2> points;
    std::optional<float> closest;
    for (const auto& node : nodes)
    {
        const auto point = GridPoint(node);
        if (!point)
            continue;
        first = points.empty() ? *point : Vec2{std::min(first.x, point->x), std::min(first.y, point->y)};
        last = points.empty() ? *point : Vec2{std::max(last.x, point->x), std::max(last.y, point->y)};
        // Each point is measured against all earlier ones. Nodes on the same spot are skipped, as
        // a gap of zero would end up as the divisor of the scale.
        for (const auto& other : points)
            if (const float gap = (*point - other).Length(); gap > 0)
                closest = std::min(gap, closest.value_or(gap));
        points.push_back(*point);
    }
    // With fewer than two distinct points there is no gap to stretch, and the scale stays 1.
    scale = closest ? Pitch / *closest : 1;
}

std::optional<Vec2> TreeLayout::PositionOf(const BloodLinkedUpgradeNode& node) const
{
    const auto point = GridPoint(node);
    return point ? std::optional((*point - (first + last) * 0.5F) * scale) : std::nullopt;
}
} // namespace Vessalin
