/*
 * Free functions that forward to the current `Clock`, which supplies the times, the random
 * generator and the waits; no state is kept here.
 */
#include "Engine/Time.h"

#include "Engine/Clock.h"

#include <cmath>

namespace Vessalin
{
double Time::Now()
{
    return Clock::Current().GameTime();
}

double Time::Unscaled()
{
    return Clock::Current().RealTime();
}

float Time::Delta()
{
    return Clock::Current().Delta();
}

float Time::UnscaledDelta()
{
    return Clock::Current().UnscaledDelta();
}

DateTime Time::UtcNow()
{
    return Clock::Current().UtcNow();
}

int Random::Range(int min, int max)
{
    // The distribution includes both its ends, so `max - 1` keeps `max` out: Range(0, 3) yields 0,
    // 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Clock::Current().Chance());
}

float Random::Range(float min, float max)
{
    return max <= min ? min : std::uniform_real_distribution(min, max)(Clock::Current().Chance());
}

Vec2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0F, 2 * Pi);
    // Without the square root the points would crowd at the centre: a draw of 0.25 must land at
    // radius 0.5, which encloses a quarter of the area.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Range(0.0F, 1.0F));
}

Task<float> NextFrame()
{
    return Clock::Current().WaitForFrame();
}

Task<> Delay(double seconds)
{
    return Clock::Current().Wait(seconds, Clock::Kind::Game);
}

Task<> DelayRealtime(double seconds)
{
    return Clock::Current().Wait(seconds, Clock::Kind::Real);
}

Task<> Animate(float seconds, std::function<void(float)> apply)
{
    for (float elapsed = 0; elapsed < seconds; elapsed += co_await NextFrame())
        apply(elapsed / seconds);
    apply(1);
}
} // namespace Vessalin
