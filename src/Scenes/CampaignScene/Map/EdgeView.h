#pragma once

#include "Engine/Element.h"

namespace Vessalin
{
/// A line of the map or of the minimap.
struct EdgeView
{
    /// Stretches the line between two points of its parent.
    void UpdateEdge(Vec2 from, Vec2 to) const
    {
        const auto span = to - from;
        rect.Set("width", span.Length());
        rect.SetPosition(from + span * 0.5F);
        rect.SetRotation(span.Degrees());
    }

    Element rect;
};
} // namespace Vessalin
