#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
struct NodeData;

/// One node of the map. The map animates it, so that a hidden one costs nothing in a frame.
class NodeView : public SceneObject
{
public:
    void Setup(const NodeData& node, Vec2 place);
    void SetCurrent() { SetState(currentColor, true, false); }
    void SetReachable() { SetState(reachableColor, true, true); }
    void SetVisited() { SetState(visitedColor, false, false); }
    void SetLocked() { SetState(lockedColor, false, false); }

    /// Bobs the node and pulses its glow.
    void ShowAt(double seconds);
    Vec2 Position() const { return position; }

    const Button button = Bind("button");

private:
    void SetType(const std::string& type) const;
    void SetState(Color color, bool lit, bool interactable);

    Picture icon = Bind("icon");
    Picture glow = Bind("glow");
    Picture ring = Bind("ring");
    Color lockedColor = Setting("lockedColor", Color{0.35F, 0.35F, 0.35F});
    Color reachableColor = Setting("reachableColor", Color{0.4F, 1, 1});
    Color currentColor = Setting("currentColor", Color{1, 0.9F, 0.2F});
    Color visitedColor = Setting("visitedColor", Color{0.6F, 0.6F, 0.6F});
    bool pulse = false;
    int column = 0;
    Vec2 basePos;
    Vec2 position;
};
} // namespace Vessalin
