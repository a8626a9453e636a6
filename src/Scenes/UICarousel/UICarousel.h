#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Turns its elements on an ellipse around the `spawn`, by itself and with the player's drag.
class UICarousel : public SceneObject
{
public:
    void Register(const Element& element);
    /// The elements stay where they are.
    void Clear() { items.clear(); }
    void Refresh() const;

    /// How much shows of an element of that size at that centre: nothing where it would overlap the spawn, fading
    /// in over `FadeUnits` as it draws clear of it.
    static float Visibility(Vec2 centre, Vec2 size, Vec2 spawnCentre, Vec2 spawnSize);
    static constexpr float FadeUnits = 12;

private:
    void OnFrame() override;
    void OnDragBegin(const PointerEvent&) override { dragVelocity = 0; }
    void OnDragMove(const PointerEvent& event) override;
    void Layout() const;
    void DepthSort() const;

    float radiusX = Setting("radiusX", 300.0F);
    float radiusY = Setting("radiusY", 120.0F);
    Element spawn = BindOptional("spawn");
    bool autoRotate = Setting("autoRotate", true);
    /// Radians a second.
    float rotationSpeed = Setting("rotationSpeed", 1.0F);
    /// Radians a unit of drag.
    float dragSensitivity = Setting("dragSensitivity", 0.005F);
    bool inertia = Setting("inertia", true);
    float inertiaDamping = Setting("inertiaDamping", 5.0F);
    float rotationOffset = Setting("rotationOffset", 0.0F);
    float dragVelocity = 0;
    std::vector<Element> items;
};
} // namespace Vessalin
