/*
 * Spaces the registered elements by equal angles on an ellipse and turns them frame by frame.
 * Automatic rotation, dragging and the glide after a drag all add up in `rotationOffset`, from
 * which `Layout` works out each position afresh. `DepthSort` reads those positions back, so it has
 * to run after `Layout`.
 */
#include "Scenes/UICarousel/UICarousel.h"

#include <algorithm>
#include <cmath>

namespace Vessalin
{
namespace
{
// Radians a second. Damping takes off a share of the speed each frame and may never reach zero, so
// the glide ends here.
constexpr float RestingVelocity = 0.0001F;
} // namespace

REGISTER_SCENE_OBJECT(UICarousel);

void UICarousel::Register(const Element& element)
{
    if (element && std::ranges::count(items, element) == 0)
        items.push_back(element);
}

void UICarousel::Refresh() const
{
    Layout();
    DepthSort();
}

void UICarousel::OnFrame()
{
    const float delta = Time::Delta();
    if (autoRotate)
        rotationOffset += delta * rotationSpeed;
    if (inertia && std::abs(dragVelocity) > RestingVelocity)
    {
        rotationOffset += dragVelocity * delta;
        dragVelocity = Lerp(dragVelocity, 0, inertiaDamping * delta);
    }
    Refresh();
}

void UICarousel::OnDragMove(const PointerEvent& event)
{
    const float step = event.delta.x * dragSensitivity;
    rotationOffset += step;
    if (Time::Delta() > 0)
        dragVelocity = step / Time::Delta();
}

// The wider gap of the two axes decides. With widths 100 and 60 the reach is 80, so centres 86
// apart give (86 - 80) / 12 = 0.5, even where the heights overlap.
float UICarousel::Visibility(Vec2 centre, Vec2 size, Vec2 spawnCentre, Vec2 spawnSize)
{
    const Vec2 reach = (size + spawnSize) * 0.5F;
    const Vec2 apart{std::abs(centre.x - spawnCentre.x), std::abs(centre.y - spawnCentre.y)};
    // Clear of it on either axis is clear of it.
    return Clamp01(std::max(apart.x - reach.x, apart.y - reach.y) / FadeUnits);
}

void UICarousel::Layout() const
{
    for (std::size_t at = 0; at < items.size(); ++at)
    {
        const float angle = 2 * Pi / static_cast<float>(items.size()) * static_cast<float>(at) + rotationOffset;
        const Vec2 place{radiusX * std::cos(angle), radiusY * std::sin(angle)};
        items[at].SetPosition(place);
        // A slot passing behind or before the spawn would hide part of it, or show through it.
        items[at].SetOpacity(spawn ? Visibility(place, items[at].Size(), spawn.Position(), spawn.Size()) : 1);
    }
}

void UICarousel::DepthSort() const
{
    auto byDepth = items;
    if (spawn)
        byDepth.push_back(spawn);
    // The highest y gets index 0. Ties keep their order, with the spawn after the items.
    std::ranges::stable_sort(byDepth, std::greater(), [](const Element& element) { return element.Position().y; });
    for (int at = 0; const auto& element : byDepth)
        element.SetSiblingIndex(at++);
}
} // namespace Vessalin
