#pragma once

#include "Faults/DeviceState.h"
#include "Platform/CredentialStore.h"
#include "Support/HomeTest.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Vessalin
{
class SweepTest;

/// One way through the game, which the sweep plays once cleanly and then again for every request and every data
/// file write failed in turn.
struct Journey
{
    enum class Start
    {
        /// A device that has never run the game; the journey launches it.
        NewDevice,
        /// A well-stocked account that has been played to home once; the journey launches it.
        Stopped,
        /// The same account, launched to home; the faults begin there.
        AtHome,
    };

    std::string name;
    Start start = Start::AtHome;
    /// Prepares the account once, before the state that every run starts from is taken.
    std::function<void(SweepTest&)> arrange;
    /// Plays the journey. A fault may stop it anywhere; a step that cannot be taken throws.
    std::function<void(SweepTest&)> play;
    /// A fault may leave the player logged out halfway, with nothing of the account left on the device.
    bool mayEndLoggedOut = false;
};

const std::vector<Journey>& Journeys();

/// Plays one journey again and again, each time with one thing failing, and reports each run in which the player
/// loses something, the client breaks or is stranded, or sends a write twice by itself.
class SweepTest : public HomeTest, public testing::WithParamInterface<std::string>
{
public:
    // For the journeys.
    using HomeTest::Hold;
    using HomeTest::Open;
    using HomeTest::OpenFromMenu;
    using HomeTest::Store;
    using HomeTest::Tap;
    using HomeTest::Type;
    using HomeTest::Until;
    using PlayerTest::AskAsPlayer;
    Driver& Drive() { return *driver; }
    Sandbox::Server& Backend() { return sandbox; }
    /// Waits for the end of start-up, and passes the login bonus by on the way home.
    void ReachHome();
    void ReachEndOfStartUp();

    /// Request N (from 0) of the clean run failed in one way, or data file write N failed once or for good.
    struct Failure
    {
        enum class Kind
        {
            None,
            ServerError,
            RefusedRefresh,
            DroppedBefore,
            DroppedAfter,
            Garbled,
            Silent,
            WriteOnce,
            WritesFromThenOn,
        };

        Kind kind = Kind::None;
        int index = 0;
    };

    struct Outcome
    {
        std::vector<Sandbox::LoggedRequest> requests;
        std::vector<std::string> writes;
        DeviceState device;
        std::vector<std::string> findings;
    };

    void Sweep(const Journey& journey);

protected:
    SweepTest();

    /// The journey that this test plays.
    static const Journey& Current();

private:
    void TakeBase(const Journey& journey);
    void RestoreBase();
    Outcome Run(const Journey& journey, const Failure& failure, const Outcome* clean);
    void PlanFault(const Failure& failure, const Outcome& clean);
    void Recover();
    static void CheckDeviceState(const DeviceState& before, const Outcome& clean, bool loggedOut, Outcome& outcome);
    void CheckCache(Outcome& outcome);
    static void CheckWrites(const Outcome& clean, Outcome& outcome);
    std::string Describe(const Failure& failure, const Outcome& clean) const;

    std::string baseFolder;
    nlohmann::json baseWorld;
    CredentialStore baseCredentials;

    /// Counts the writes of the current run once its journey has begun.
    bool countingWrites = false;
    int writesSeen = 0;
    std::vector<std::string> writesMade;
    Failure writeFailure;
};
} // namespace Vessalin
