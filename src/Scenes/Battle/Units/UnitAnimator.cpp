/*
 * Animates a tile's tint, scale and offset by handing Animate functions of a progress that runs
 * from 0 to 1. The resting tint and scale are the shared state: the setters store and apply them
 * at once, and flashes and swells lead back to them.
 */
#include "Scenes/Battle/Units/UnitAnimator.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(UnitAnimator);

namespace
{
constexpr float BeatSeconds = 0.12F;
constexpr float PulseFactor = 1.08F;
constexpr float PunchFactor = 1.12F;
constexpr float PunchSeconds = 0.16F;
constexpr float SidestepDistance = 25;
} // namespace

void UnitAnimator::SetRestingTint(Color tint)
{
    restingTint = tint;
    characterImage.SetColor(tint);
}

void UnitAnimator::SetRestingScale(float scale)
{
    restingScale = scale;
    Self().SetScale(scale);
}

// Reads restingTint at each step, so a tint set during the flash is the one it fades to.
Task<> UnitAnimator::Flash(Color color, float seconds)
{
    halo.SetColor(color);
    return Animate(seconds, [this, color](float progress) {
        characterImage.SetColor(Lerp(color, restingTint, progress));
        halo.SetOpacity(1 - progress);
    });
}

// Each beat is a flash and an equal gap, so the whole takes 0.48 s.
Task<> UnitAnimator::Aura(Color color)
{
    for (int beat = 0; beat < 2; ++beat)
    {
        co_await Flash(color, BeatSeconds);
        co_await Delay(BeatSeconds);
    }
}

Task<> UnitAnimator::Pulse()
{
    return Swell(PulseFactor, 2 * BeatSeconds);
}

Task<> UnitAnimator::AttackPunch()
{
    return Swell(PunchFactor, PunchSeconds);
}

// The height climbs to 1 at half time and falls back to 0. With a factor of 1.25, a progress of
// 0.25 gives height 0.5 and 1.125 times the resting scale.
Task<> UnitAnimator::Swell(float factor, float seconds)
{
    return Animate(seconds, [this, factor](float progress) {
        const float height = 2 * std::min(progress, 1 - progress);
        Self().SetScale(restingScale * Lerp(1, factor, height));
    });
}

// Moves the resting scale itself, so a swell running meanwhile follows it.
Task<> UnitAnimator::Resize(float from, float to, float seconds)
{
    return Animate(seconds, [this, from, to](float progress) { SetRestingScale(Lerp(from, to, progress)); });
}

// The reach shrinks to 0, which brings the tile back to its place: a strength of 10 allows 5 at
// half time.
Task<> UnitAnimator::Shake(float seconds, float strength)
{
    return Animate(seconds, [this, strength](float progress) {
        Self().SetOffset(Random::InsideUnitCircle() * (strength * (1 - progress)));
    });
}

Task<> UnitAnimator::Sidestep()
{
    const Vec2 aside{Random::Range(0, 2) == 0 ? -SidestepDistance : SidestepDistance, 0};
    co_await Dash({}, aside, BeatSeconds);
    co_await Dash(aside, {}, BeatSeconds);
}

Task<> UnitAnimator::Move(Vec2 from, Vec2 to, float seconds)
{
    return Animate(seconds,
                   [this, from, to](float progress) { Self().SetOffset(Lerp(from, to, SmoothStep(progress))); });
}

Task<> UnitAnimator::Dash(Vec2 from, Vec2 to, float seconds)
{
    return Animate(seconds, [this, from, to](float progress) { Self().SetOffset(Lerp(from, to, progress)); });
}
} // namespace Vessalin
