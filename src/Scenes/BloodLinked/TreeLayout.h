#pragma once

#include "DataManager/Models/BloodLinked.h"
#include "Engine/Math.h"

namespace Vessalin
{
/// Spreads a tree's grid so that its two closest nodes lie a finger apart, however fine the backend's grid is.
class TreeLayout
{
public:
    static constexpr float Pitch = 190;

    explicit TreeLayout(const std::vector<BloodLinkedUpgradeNode>& nodes);

    /// Of the whole tree, with half a pitch around it.
    Vec2 Size() const { return (last - first) * scale + Vec2{Pitch, Pitch}; }
    /// From the tree's centre; nothing for a node without grid coordinates.
    std::optional<Vec2> PositionOf(const BloodLinkedUpgradeNode& node) const;

private:
    Vec2 first;
    Vec2 last;
    float scale = 1;
};
} // namespace Vessalin
