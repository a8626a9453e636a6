// Plays each journey again once for every request and every data file write failed in turn, as a store's own
// tests fail every I/O call in turn, and checks that the player keeps what they have. VESSALIN_SWEEP=all plays
// every run; otherwise a sample that fits CI. scripts/sweep runs all journeys side by side and sums them up.

#include "Faults/Sweep.h"

#include "API/AuthService.h"
#include "Engine/Scenes.h"
#include "Faults/DeviceState.h"
#include "Faults/Garble.h"
#include "Faults/WayOut.h"
#include "Platform/CredentialStore.h"
#include "Platform/Files.h"
#include "Scenes/Settings/SettingsManager.h"
#include "sandbox/World.h"

#include <filesystem>
#include <ranges>

namespace Vessalin
{
namespace
{
using Kind = SweepTest::Failure::Kind;

constexpr std::array RequestKinds{Kind::ServerError,  Kind::RefusedRefresh, Kind::DroppedBefore,
                                  Kind::DroppedAfter, Kind::Garbled,        Kind::Silent};
constexpr std::array WriteKinds{Kind::WriteOnce, Kind::WritesFromThenOn};
/// A journey that a fault has stopped gives up on its next step after this long.
constexpr double StepPatience = 20;
constexpr auto SilentTimeout = std::chrono::milliseconds(1500);
/// In CI, one kind for each request, in turn, and every third write.
constexpr int SampledWriteStep = 3;

std::string_view NameOf(Kind kind)
{
    switch (kind)
    {
    case Kind::None:
        return "none";
    case Kind::ServerError:
        return "a 500 with a detail";
    case Kind::RefusedRefresh:
        return "a 401 whose refresh is refused";
    case Kind::DroppedBefore:
        return "dropped before the backend acts";
    case Kind::DroppedAfter:
        return "dropped after the backend acted";
    case Kind::Garbled:
        return "a garbled reply";
    case Kind::Silent:
        return "no answer";
    case Kind::WriteOnce:
        return "the disk full once";
    case Kind::WritesFromThenOn:
        return "the folder read-only from then on";
    }
    return "?";
}

bool SweepsAll()
{
    const char* value = std::getenv("VESSALIN_SWEEP");
    return value && std::string_view(value) == "all";
}

/// How often that line came before request `index`.
int Earlier(const std::vector<Sandbox::LoggedRequest>& requests, std::size_t index, const std::string& line)
{
    return static_cast<int>(std::count_if(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(index),
                                          [&](const auto& request) { return request.Line() == line; }));
}

void CopyFolder(const std::string& from, const std::string& to)
{
    std::filesystem::remove_all(to);
    if (std::filesystem::exists(from))
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

/// Every write of a file at the top of the data folder; of the many files that a bundle unpacks into a folder of
/// its own, the first and the last.
std::vector<int> WritesToFail(const std::vector<std::string>& writes)
{
    const auto folderOf = [&](std::size_t index) {
        const auto& path = writes.at(index);
        return path.find('/') == std::string::npos ? path + " " + std::to_string(index)
                                                   : path.substr(0, path.find('/'));
    };
    std::vector<int> chosen;
    for (std::size_t index = 0; index < writes.size(); ++index)
        if (index == 0 || index + 1 == writes.size() || folderOf(index) != folderOf(index - 1) ||
            folderOf(index) != folderOf(index + 1))
            chosen.push_back(static_cast<int>(index));
    return chosen;
}

/// The writes that reached the backend, by what they say.
std::map<std::string, int> CountWrites(const std::vector<Sandbox::LoggedRequest>& requests)
{
    std::map<std::string, int> counts;
    for (const auto& request : requests)
        if (request.method != "GET" && request.routed)
            ++counts[request.method + " " + request.target + " " + request.body];
    return counts;
}
} // namespace

const Journey& SweepTest::Current()
{
    // Named in the constructor already, to choose the sandbox.
    const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto name = test.substr(test.rfind('/') + 1);
    const auto found = std::ranges::find(Journeys(), name, &Journey::name);
    if (found == Journeys().end())
        throw std::logic_error(fmt::format("no journey named {}", name));
    return *found;
}

// A new device's guest is a new player, with nothing; every other journey plays a well-stocked account.
SweepTest::SweepTest() : HomeTest(Sandbox::Options{.rich = Current().start != Journey::Start::NewDevice}) {}

void SweepTest::ReachEndOfStartUp()
{
    driver->Until("the end of start-up", [] { return Scenes::CurrentName() != "BootScene"; });
}

void SweepTest::ReachHome()
{
    ReachEndOfStartUp();
    if (Scenes::CurrentName() == "LoginBonusScene")
        Tap("continueButton");
    Until("HomeScene");
}

void SweepTest::TakeBase(const Journey& journey)
{
    Launch("");
    driver->options.mayWrite = [this](const std::string& path) {
        if (!countingWrites)
            return true;
        writesMade.push_back(path.starts_with(dataFolder + "/") ? path.substr(dataFolder.size() + 1) : path);
        ++writesSeen;
        using enum Kind;
        const int failing = writeFailure.index + 1;
        const bool fails = (writeFailure.kind == WriteOnce && writesSeen == failing) ||
                           (writeFailure.kind == WritesFromThenOn && writesSeen >= failing);
        return !fails;
    };
    driver->options.requestTimeout = SilentTimeout;
    if (journey.start != Journey::Start::NewDevice)
    {
        StartAtHome();
        // Something of each kind that only the device keeps.
        for (const auto& character : Store().Characters().Values() | std::views::take(2))
            Store().SetCharacterLocked(character->id, true);
        SettingsManager::MusicVolume.Set(false);
        if (journey.arrange)
            journey.arrange(*this);
        driver->Settle();
        Launch(""); // Only the services, so that nothing changes while the base is taken.
    }
    baseFolder = dataFolder + "-base";
    CopyFolder(dataFolder, baseFolder);
    sandbox.WithWorld([this](Sandbox::World& world) { baseWorld = world.document; });
    baseCredentials = *driver->options.credentials;
}

void SweepTest::RestoreBase()
{
    CopyFolder(baseFolder, dataFolder);
    std::filesystem::create_directories(dataFolder);
    sandbox.WithWorld([this](Sandbox::World& world) { world.document = baseWorld; });
    *driver->options.credentials = baseCredentials;
}

void SweepTest::Sweep(const Journey& journey)
{
    TakeBase(journey);
    const auto clean = Run(journey, {}, nullptr);
    for (const auto& finding : clean.findings)
        ADD_FAILURE() << "finding: " << journey.name << ", played cleanly: " << finding;
    if (!clean.findings.empty())
        return fmt::print("sweep: journey {}: 0 requests, {} kinds, 0 writes, 1 runs, {} findings\n", journey.name,
                          RequestKinds.size(), clean.findings.size());

    const bool all = SweepsAll();
    std::vector<Failure> failures;
    for (int index = 0; index < static_cast<int>(clean.requests.size()); ++index)
        for (std::size_t kind = 0; kind < RequestKinds.size(); ++kind)
            if (all || kind == static_cast<std::size_t>(index) % RequestKinds.size())
                failures.push_back({RequestKinds.at(kind), index});
    for (const int index : WritesToFail(clean.writes))
        for (std::size_t kind = 0; kind < WriteKinds.size(); ++kind)
            if (all || (index % SampledWriteStep == 0 &&
                        kind == static_cast<std::size_t>(index / SampledWriteStep) % WriteKinds.size()))
                failures.push_back({WriteKinds.at(kind), index});

    int findings = 0;
    for (const auto& failure : failures)
    {
        const auto outcome = Run(journey, failure, &clean);
        for (const auto& finding : outcome.findings)
        {
            ++findings;
            ADD_FAILURE() << "finding: " << journey.name << ", " << Describe(failure, clean) << ": " << finding;
        }
    }
    fmt::print("sweep: journey {}: {} requests, {} kinds, {} writes, {} runs, {} findings\n", journey.name,
               clean.requests.size(), RequestKinds.size(), WritesToFail(clean.writes).size(), failures.size() + 1,
               findings);
}

SweepTest::Outcome SweepTest::Run(const Journey& journey, const Failure& failure, const Outcome* clean)
{
    Outcome outcome;
    const bool atHome = journey.start == Journey::Start::AtHome;
    // Else only the services run, until the journey starts the game.
    driver->options.firstScene = atHome ? "BootScene" : "";
    driver->Restart([this] { RestoreBase(); });
    if (atHome)
        ReachHome();
    driver->options.firstScene = "BootScene";
    driver->Settle();
    TakeDefects();
    const auto before = ReadDeviceState();
    const auto unhandledBefore = LinesLogged("Unhandled failure").size();

    sandbox.ForgetRequests();
    writesSeen = 0;
    writesMade.clear();
    writeFailure = failure;
    countingWrites = true;
    if (clean)
        PlanFault(failure, *clean);
    driver->options.patience = StepPatience;
    try
    {
        if (!atHome)
            driver->Restart();
        journey.play(*this);
    }
    catch (const std::exception& error)
    {
        if (!clean)
            outcome.findings.push_back(fmt::format("the journey itself failed: {}", error.what()));
    }
    driver->options.patience = Driver::UsualPatience;

    // The client must stay whole and leave a way out while the fault still holds.
    for (const auto& defect : TakeDefects())
        outcome.findings.push_back("a defect: " + defect);
    if (const auto unhandled = LinesLogged("Unhandled failure"); unhandled.size() > unhandledBefore)
        outcome.findings.push_back(unhandled.back());
    if (!AwaitWayOut(*driver, [this] { sandbox.ReleaseHeld(); }))
        outcome.findings.push_back("no way out of this screen: " + driver->Look());
    outcome.requests = sandbox.Requests();
    outcome.writes = writesMade;

    // Then the faults stop, the client comes back as a player would bring it back, and syncs.
    sandbox.ClearFaults();
    sandbox.ReleaseHeld();
    countingWrites = false;
    try
    {
        Recover();
    }
    catch (const std::exception& error)
    {
        outcome.findings.push_back(fmt::format("the client did not come back: {}", error.what()));
    }
    if (clean)
    {
        CheckWrites(*clean, outcome);
        CheckDeviceState(before, *clean, journey.mayEndLoggedOut && !AuthService::Instance()->IsAuthenticated(),
                         outcome);
    }
    outcome.device = ReadDeviceState();
    CheckCache(outcome);
    for (const auto& defect : TakeDefects())
        outcome.findings.push_back("a defect after the faults: " + defect);
    return outcome;
}

void SweepTest::PlanFault(const Failure& failure, const Outcome& clean)
{
    if (failure.kind == Kind::None || failure.kind == Kind::WriteOnce || failure.kind == Kind::WritesFromThenOn)
        return;
    const auto index = static_cast<std::size_t>(failure.index);
    const auto line = clean.requests.at(index).Line();
    Sandbox::Fault fault{.match = line, .skip = Earlier(clean.requests, index, line)};
    switch (failure.kind)
    {
    case Kind::ServerError:
        fault.status = 500;
        fault.body = R"({"detail": "The sweep failed this request"})";
        break;
    case Kind::RefusedRefresh:
        fault.status = 401;
        fault.body = R"({"detail": "Token expired"})";
        if (constexpr auto refresh = "POST /auth/refresh"; line != refresh)
            sandbox.AddFault({.match = refresh,
                              .status = 401,
                              .body = R"({"detail": "Invalid refresh token"})",
                              .skip = Earlier(clean.requests, index, refresh)});
        break;
    case Kind::DroppedBefore:
        fault.drop = true;
        fault.beforeRoute = true;
        break;
    case Kind::DroppedAfter:
        fault.drop = true;
        break;
    case Kind::Garbled:
        fault.rewrite = [seed = static_cast<unsigned>(failure.index)](const std::string& body) {
            std::mt19937 garbler(seed);
            return Garble(body, garbler);
        };
        break;
    case Kind::Silent:
        fault.hold = true;
        fault.beforeRoute = true;
        break;
    default:
        break;
    }
    // Ahead of the refresh's, which matches another line.
    sandbox.AddFault(std::move(fault));
}

void SweepTest::Recover()
{
    driver->Settle();
    if (Scenes::CurrentName() == "BootScene" && Shows("restartHint") && driver->CanReach("retryButton"))
    {
        driver->Tap("retryButton");
        driver->Until("the start to end or to ask for a sign-in",
                      [this] { return Scenes::CurrentName() != "BootScene" || Shows("welcomePanel"); });
    }
    if (AuthService::Instance() && AuthService::Instance()->IsAuthenticated())
        Await(Store().SyncFromServer());
    driver->Settle();
}

void SweepTest::CheckDeviceState(const DeviceState& before, const Outcome& clean, bool loggedOut, Outcome& outcome)
{
    const auto now = ReadDeviceState();
    for (const auto& name : Changes(before, now))
    {
        const auto was = ValueIn(before, name);
        const auto is = ValueIn(now, name);
        // A type collected anew, also after a sign-in as another account, is dated by the moment of this run, not
        // of the clean one; and any screen that a run reaches is visited for the first time.
        const bool newlyCollected = name.starts_with("the first collection of ") &&
                                    ValueIn(clean.device, name) != was && ValueIn(clean.device, name) != "nothing";
        const bool newlyVisited = name.starts_with("the first visit of ") && was.empty();
        // A logout takes all of the account's, but the first visits and the settings, which stay with the device.
        const bool forgotten = loggedOut && (is == "nothing" || is.empty()) &&
                               !name.starts_with("the first visit of ") && !name.starts_with("the value settings.");
        if (is != ValueIn(clean.device, name) && !forgotten && !((newlyCollected || newlyVisited) && is != "nothing"))
            outcome.findings.push_back(fmt::format("{} became {}, from {}", name, is, was));
    }
}

void SweepTest::CheckCache(Outcome& outcome)
{
    if (!AuthService::Instance() || !AuthService::Instance()->IsAuthenticated())
        return;
    try
    {
        if (const auto difference = CacheDifference(); !difference.empty())
            outcome.findings.push_back(difference);
        const auto path = fmt::format("{}/user_cache.json", dataFolder);
        if (ToJson(*FromJson<UserDataBundle>(Files::Read(path))) != ToJson(Store().ToBundle()))
            outcome.findings.push_back("the cache file differs from the store");
        const auto flagsPath = fmt::format("{}/local_state.json", dataFolder);
        // A device that has never had a flag keeps no such file.
        const auto flags = Files::Exists(flagsPath) ? FromJson<LocalStateBundle>(Files::Read(flagsPath)) : nullptr;
        if (ToJson(flags ? *flags : LocalStateBundle{}) !=
            ToJson(LocalStateBundle{Store().CharacterFlags().Values(), Store().BrigadeFlags().Values()}))
            outcome.findings.push_back("the local-state file differs from the store");
    }
    catch (const std::exception& error)
    {
        outcome.findings.push_back(fmt::format("the cache could not be compared: {}", error.what()));
    }
}

void SweepTest::CheckWrites(const Outcome& clean, Outcome& outcome)
{
    const auto before = CountWrites(clean.requests);
    for (const auto& [write, count] : CountWrites(outcome.requests))
        if (const auto found = before.find(write); count > (found == before.end() ? 0 : found->second))
            outcome.findings.push_back(fmt::format("sent {} times: {}", count, write.substr(0, 200)));
}

std::string SweepTest::Describe(const Failure& failure, const Outcome& clean) const
{
    const bool isWrite = failure.kind == Kind::WriteOnce || failure.kind == Kind::WritesFromThenOn;
    const auto what = isWrite ? clean.writes.at(static_cast<std::size_t>(failure.index))
                              : clean.requests.at(static_cast<std::size_t>(failure.index)).Line();
    return fmt::format("{} {} ({}), {}", isWrite ? "write" : "request", failure.index + 1, what, NameOf(failure.kind));
}

TEST_P(SweepTest, KeepsWhatThePlayerHas)
{
    Sweep(Current());
}

INSTANTIATE_TEST_SUITE_P(Journeys, SweepTest, testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const auto& journey : Journeys())
                                 names.push_back(journey.name);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });
} // namespace Vessalin
