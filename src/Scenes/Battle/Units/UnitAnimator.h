#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The movements and tints that a tile's effects are made of. Times are in seconds.
///
/// Each one ends on the tile's resting look rather than on what it found, so that two which overlap, as two hits
/// of one blast do, leave nothing behind.
class UnitAnimator : public SceneObject
{
public:
    void SetRestingTint(Color tint);
    void SetRestingScale(float scale);
    float RestingScale() const { return restingScale; }

    Task<> Flash(Color color, float seconds);
    /// Flashes twice.
    Task<> Aura(Color color);
    Task<> Pulse();
    Task<> AttackPunch();
    /// Grows by that factor and shrinks back, each in half of the time.
    Task<> Swell(float factor, float seconds);
    /// Ends with `to` as the resting scale.
    Task<> Resize(float from, float to, float seconds);
    Task<> Shake(float seconds, float strength);
    Task<> Sidestep();
    /// Between two offsets from the tile's place: `Move` eases in and out, `Dash` does not.
    Task<> Move(Vec2 from, Vec2 to, float seconds);
    Task<> Dash(Vec2 from, Vec2 to, float seconds);

private:
    Picture characterImage = Bind("characterImage");
    /// Shines around the tile, since a tint can only darken the portrait.
    Picture halo = Bind("halo");
    Color restingTint;
    float restingScale = 1;
};
} // namespace Vessalin
