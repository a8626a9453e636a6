#pragma once

#include "Engine/DateTime.h"
#include "Engine/Task.h"

#include <chrono>
#include <random>

namespace Vessalin
{
/// Time and chance of one run. Game code reaches it through Time.h.
class Clock
{
public:
    enum class Mode
    {
        Real,
        /// Time moves only when a driver advances it.
        Stepped,
    };

    enum class Kind
    {
        Game,
        Real,
    };

    static constexpr double FrameSeconds = 1.0 / 60;

    Clock(Mode mode, unsigned seed);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    static Clock& Current();

    double RealTime() const;
    double GameTime() const;
    float UnscaledDelta() const { return unscaledDelta; }
    float Delta() const { return unscaledDelta * gameSpeed; }
    void SetGameSpeed(float speed);
    DateTime UtcNow() const;
    /// Moves the wall clock alone, as the player may do in the device's settings.
    void ShiftWallClock(double seconds) { wallShift += seconds; }
    std::mt19937& Chance() { return chance; }

    Task<float> WaitForFrame();
    Task<> Wait(double seconds, Kind kind);

    /// Begins a frame of `delta` seconds; on the stepped clock that is also the time that passes.
    void BeginFrame(double delta);
    /// Resumes what waited for this frame or for a time that has come.
    void ResumeWaits();
    /// Real seconds until a wait is due; nothing when none is pending.
    std::optional<double> SecondsToNextWait() const;
    /// Called whenever a new wait may be due sooner than the loop planned.
    void SetWakeUp(std::function<void()> callback) { wakeUp = std::move(callback); }
    /// Unwinds every wait, and every later one at once.
    void Stop();

    /// Held while a request or a file read is under way; a driver lets no time pass meanwhile.
    std::shared_ptr<const void> BeginOutsideWork() const { return outsideWork; }
    int OutsideWorkCount() const { return static_cast<int>(outsideWork.use_count()) - 1; }

private:
    struct Timer
    {
        double due = 0;
        Kind kind = Kind::Game;
        TaskSource<> source;
    };

    double RealSecondsUntil(const Timer& timer) const;

    Mode mode;
    std::mt19937 chance;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    DateTime startUtc;
    double steppedTime = 0;
    double wallShift = 0;
    double gameTimeOffset = 0;
    float gameSpeed = 1;
    float unscaledDelta = static_cast<float>(FrameSeconds);
    bool stopped = false;
    std::vector<TaskSource<float>> nextFrame;
    std::vector<TaskSource<float>> thisFrame;
    std::vector<Timer> timers;
    std::function<void()> wakeUp = [] {};
    std::shared_ptr<const void> outsideWork = std::make_shared<int>();
};
} // namespace Vessalin
