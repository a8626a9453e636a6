#pragma once

#include "Engine/Log.h"
#include "Engine/Task.h"
#include "drive/Driver.h"
#include "sandbox/Server.h"

#include <gtest/gtest.h>

#include <deque>

namespace Vessalin
{
/// The real client, driven off screen against a sandbox of its own, in a data folder of its own.
/// Any defect, such as a QML warning or a missing id, fails the test, as does a failure that escaped its feature.
class GameTest : public testing::Test
{
protected:
    explicit GameTest(const Sandbox::Options& options = {});
    ~GameTest() override;

    /// Starts a run, or the next one, in that scene; with an empty name, the services run alone.
    void Launch(const std::string& scene = "BootScene");

    /// As a player would: waits for the target, scrolls to it if need be, taps, and lets the requests finish.
    void Tap(const std::string& target);
    void Hold(const std::string& target);
    void Type(const std::string& target, const std::string& text);
    /// Waits until the target shows, or that scene is the current one.
    void Until(const std::string& targetOrScene) { driver->Until(targetOrScene); }
    void UntilGone(const std::string& target);
    bool Shows(const std::string& target) { return driver->Shows(target); }
    std::string TextOf(const std::string& target) { return driver->TextOf(target); }
    /// The banner's message, or an empty text while it is hidden.
    std::string Banner();

    /// Runs the client until the task has ended, and yields its result or throws its failure.
    template <class T>
    T Await(const Task<T>& task)
    {
        driver->Until("a task", [&] { return !task.IsRunning(); });
        return task.Result();
    }

    /// How often the sandbox was sent a request such as "POST /characters/*".
    int Sent(const std::string& match) const { return static_cast<int>(sandbox.Requests(match).size()); }
    /// Whether a line of the debug log contains the text.
    bool Logged(const std::string& text) const { return !LinesLogged(text).empty(); }
    /// The lines of the debug log that contain the text.
    std::vector<std::string> LinesLogged(const std::string& text) const;
    /// Whether a file of the data folder contains the text.
    bool StoredOnDisk(const std::string& text) const;
    /// Takes the defects seen so far, for a test that provokes one.
    std::vector<std::string> TakeDefects() { return std::exchange(defects, {}); }
    /// Takes the failures that escaped so far, for a test of how they are logged.
    std::vector<std::string> TakeEscapedFailures() { return std::exchange(escapedFailures, {}); }

    std::string dataFolder;
    Sandbox::Server sandbox;
    std::unique_ptr<Driver> driver;

private:
    void Approach(const std::string& target);

    std::string scratchFolder;
    /// The latest lines only, for a long test.
    std::deque<std::string> logLines;
    std::vector<std::string> defects;
    std::vector<std::string> escapedFailures;
};
} // namespace Vessalin
