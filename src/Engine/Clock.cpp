/*
 * Keeps the real, game and wall time of one run and lets tasks wait for a frame or a moment. Waits
 * queue up as task sources: BeginFrame takes over those waiting for a frame, and ResumeWaits then
 * completes them, followed by the timers that are due. In stepped mode real time is the sum of the
 * frame deltas; otherwise it comes from the steady clock.
 */
#include "Engine/Clock.h"

#include <algorithm>
#include <cassert>

namespace Vessalin
{
namespace
{
// Sixty steps of a sixtieth must make a second despite rounding.
constexpr double Tolerance = 1e-6;
constexpr float SlowestGameSpeed = 1e-6F;

Clock* currentClock = nullptr;

DateTime SystemUtc()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}
} // namespace

Clock::Clock(Mode mode, unsigned seed) : mode(mode), chance(seed), startUtc(SystemUtc())
{
    assert(!currentClock);
    currentClock = this;
}

Clock::~Clock()
{
    Stop();
    currentClock = nullptr;
}

Clock& Clock::Current()
{
    assert(currentClock);
    return *currentClock;
}

double Clock::RealTime() const
{
    if (mode == Mode::Stepped)
        return steppedTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Clock::GameTime() const
{
    return gameTimeOffset + RealTime() * gameSpeed;
}

void Clock::SetGameSpeed(float speed)
{
    const double now = GameTime();
    // The speed stays above zero because RealSecondsUntil divides by it.
    gameSpeed = std::max(speed, SlowestGameSpeed);
    // Shifts the offset so that game time does not jump. At 10 real seconds with offset 0 and
    // speed 1, a change to speed 2 gives 10 - 20 = -10, and -10 + 10 * 2 is still 10.
    gameTimeOffset = now - RealTime() * gameSpeed;
    wakeUp();
}

DateTime Clock::UtcNow() const
{
    return (mode == Mode::Stepped ? startUtc.AddSeconds(steppedTime) : SystemUtc()).AddSeconds(wallShift);
}

Task<float> Clock::WaitForFrame()
{
    const auto source = TaskSource<float>::ForCaller();
    if (!stopped)
    {
        nextFrame.push_back(source);
        wakeUp();
    }
    return source.GetTask();
}

Task<> Clock::Wait(double seconds, Kind kind)
{
    const auto source = TaskSource<>::ForCaller();
    if (!stopped)
    {
        timers.push_back({(kind == Kind::Game ? GameTime() : RealTime()) + seconds, kind, source});
        wakeUp();
    }
    return source.GetTask();
}

void Clock::BeginFrame(double delta)
{
    steppedTime += delta;
    unscaledDelta = static_cast<float>(delta);
    // Leaves an empty list behind, so a task that waits again while it is being resumed gets the
    // next frame and not this one.
    thisFrame = std::exchange(nextFrame, {});
}

void Clock::ResumeWaits()
{
    std::vector<std::pair<double, TaskSource<>>> due;
    for (auto& timer : std::exchange(timers, {}))
    {
        if (const double left = RealSecondsUntil(timer); left <= Tolerance)
            due.emplace_back(left, timer.source);
        else if (!timer.source.IsDone())
            timers.push_back(std::move(timer));
    }
    // The most overdue timer goes first, and the stable sort keeps equal ones in the order in
    // which they were begun.
    std::ranges::stable_sort(due, {}, &std::pair<double, TaskSource<>>::first);

    for (const auto& source : std::exchange(thisFrame, {}))
        source.Complete(Delta());
    for (const auto& timer : due)
        timer.second.Complete();
}

std::optional<double> Clock::SecondsToNextWait() const
{
    if (!nextFrame.empty())
        return 0;
    std::optional<double> soonest;
    for (const auto& timer : timers)
        if (!timer.source.IsDone() && (!soonest || RealSecondsUntil(timer) < *soonest))
            soonest = RealSecondsUntil(timer);
    return soonest;
}

void Clock::Stop()
{
    // Dropping a source unwinds its waiter.
    stopped = true;
    std::exchange(nextFrame, {}).clear();
    std::exchange(thisFrame, {}).clear();
    std::exchange(timers, {}).clear();
}

double Clock::RealSecondsUntil(const Timer& timer) const
{
    // Turns game seconds into real ones: 3 game seconds left at speed 2 are 1.5 real seconds.
    return timer.kind == Kind::Game ? (timer.due - GameTime()) / gameSpeed : timer.due - RealTime();
}
} // namespace Vessalin
