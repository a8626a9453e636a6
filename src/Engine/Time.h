#pragma once

#include "Engine/DateTime.h"
#include "Engine/Math.h"
#include "Engine/Task.h"

namespace Vessalin
{
/// The three clocks: game time, unscaled frame time and the wall clock.
namespace Time
{
/// Seconds of game time since the start.
double Now();
/// Seconds since the start, whatever the game's speed.
double Unscaled();
float Delta();
float UnscaledDelta();
DateTime UtcNow();
} // namespace Time

namespace Random
{
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
Vec2 InsideUnitCircle();
} // namespace Random

// These waits end with the object on whose behalf they were started.

/// Yields the frame's delta of game time.
Task<float> NextFrame();
/// Waits game time. No frames are drawn for it meanwhile.
Task<> Delay(double seconds);
/// Waits wall-clock time.
Task<> DelayRealtime(double seconds);
/// Calls `apply` with the progress: 0 at once, then every frame, and exactly 1 at the end.
Task<> Animate(float seconds, std::function<void(float)> apply);
} // namespace Vessalin
