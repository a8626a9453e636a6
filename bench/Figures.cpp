/*
 * Drives the client through battles, map drags, scene openings and scene changes, and boils the
 * frame times and resident memory down to single numbers. The figures share one Session: its
 * sandbox is asked to set up battles, the campaign or more characters, and its driver then loads
 * scenes and taps while frame times gather in frameSeconds. That list belongs to the driver, so a
 * measurement clears it just before the part that counts. PlayToHome comes first, so that no story
 * stands in the way of a scene.
 */
#include "bench/Figures.h"

#include "DataManager/SecureStorage.h"
#include "Engine/Clock.h"
#include "Engine/Json.h"
#include "Engine/Log.h"
#include "Engine/Scenes.h"
#include "Platform/Preferences.h"
#include "bench/Statistics.h"
#include "sandbox/Tokens.h"
#include "sandbox/model/Characters.h"

#include <QDirIterator>

#include <algorithm>
#include <iostream>

namespace Vessalin::Bench
{
namespace
{
constexpr double FrameShare = 0.99;
constexpr int Repaints = 20;
// This and AllChanges are both even, and even changes load the home scene, so the two readings of
// memory are taken on the same screen.
constexpr int FirstChanges = 50;
constexpr int AllChanges = 500;
constexpr int SmallRoster = 100;
constexpr int LargeRoster = 1000;
/// Scenes that cannot be opened from home as they stand: the start-up, a new player's, and those that need a
/// battle or a campaign set up first, which are measured with them.
const std::vector<std::string> ScenesApart{"BootScene", "IntroScene", "BattleScene", "CampaignScene"};
const std::vector<std::string> Rituals{"VessalinScene", "EmpowerScene", "EvolveScene", "AddSkillsScene",
                                       "DismissScene"};

bool IsApart(const std::string& scene)
{
    return std::ranges::find(ScenesApart, scene) != ScenesApart.end();
}

void Report(const std::string& line)
{
    std::cerr << "bench: " << line << '\n';
}

std::vector<std::string> AllScenes()
{
    std::vector<std::string> names;
    for (QDirIterator scenes(":/qml", {"*Scene.qml"}, QDir::Files, QDirIterator::Subdirectories); scenes.hasNext();)
        names.push_back(scenes.nextFileInfo().baseName().toStdString());
    std::ranges::sort(names);
    return names;
}

// Settles the client, then asks the sandbox as the signed-in player, with the access token stored
// at that moment. An answer other than 200 throws, so no measurement goes on without its setup.
std::string Control(Session& session, const std::string& route, const std::string& body = "{}")
{
    session.driver.Settle();
    const auto answer =
        session.sandbox.Ask("POST", "/control/" + route, body, SecureStorage::LoadTokens().access.value_or(""));
    if (answer.status != 200)
        throw std::runtime_error(route + ": " + answer.body);
    return answer.body;
}

/// The seconds from the load of a scene to its first frame.
double OpenSeconds(Driver& driver, const std::string& scene)
{
    driver.Settle();
    // Cleared after settling, so that the front of the list below is a frame of this load. The
    // load has to record at least one frame, since front() of an empty vector is undefined.
    driver.frameSeconds.clear();
    driver.LoadScene(scene);
    if (Scenes::CurrentName() != scene)
        Report(scene + " hands over to " + Scenes::CurrentName() + " at once");
    return driver.frameSeconds.front();
}

void GoHome(Driver& driver)
{
    if (Scenes::CurrentName() != "HomeScene")
        driver.LoadScene("HomeScene");
    driver.Wait(0.5);
}

double StillRepaintSeconds(Driver& driver)
{
    driver.Wait(1);
    std::vector<double> repaints;
    repaints.reserve(Repaints);
    for (int at = 0; at < Repaints; ++at)
        repaints.push_back(driver.Repaint());
    // Twenty repaints have no single middle, so this is the mean of the 10th and 11th once sorted;
    // one stray slow repaint hardly moves it.
    return Median(repaints);
}

double FrameRatio(const std::string& what, double still, const std::vector<double>& frames)
{
    // Below 100 frames this is simply the slowest one: 50 frames give the rank ceil(49.5) = 50. A
    // slow frame of 12 ms over a repaint of 8 ms makes a ratio of 1.5.
    const double slow = Percentile(frames, FrameShare);
    Report(fmt::format("{}: 99th-percentile frame {:.2f} ms of {}, full repaint {:.2f} ms", what, slow * 1000,
                       frames.size(), still * 1000));
    return slow / still;
}

/// Taps from a fresh home into the campaign under way, after starting the 200-node one the first time.
void EnterCampaign(Session& session)
{
    auto& driver = session.driver;
    // The exchange yields the old flag and sets the new one, so only the first call in a session
    // asks for the campaign; later calls go back into the one under way.
    if (!std::exchange(session.campaignStarted, true))
        Control(session, "campaign");
    driver.LoadScene("HomeScene");
    driver.Tap("adventureButton");
    driver.Until("CampaignScene");
    driver.Until("the footer", [&] { return driver.Find("menuButton").IsInteractable(); });
}

int RosterSize(Session& session)
{
    int size = 0;
    session.sandbox.WithWorld([&](Sandbox::World& world) {
        const auto account = Sandbox::Tokens::AccountOf(world, SecureStorage::LoadTokens().access.value_or(""));
        size = static_cast<int>(Sandbox::Characters::AllOf(world, account).size());
    });
    return size;
}

/// The slowest ritual's opening, once the player owns that many characters.
double RitualOpenSeconds(Session& session, int rosterSize)
{
    // Characters are only added here: from 30 owned, a target of 100 grants 70, and a later one of
    // 1,000 grants 900. A roster already past the target throws.
    const int more = rosterSize - RosterSize(session);
    if (more < 0)
        throw std::runtime_error(fmt::format("the account owns more than {} characters", rosterSize));
    Control(session, "grant-characters", fmt::format(R"({{"count": {}}})", more));
    // The roster grew in the sandbox and not through the client, so the client starts afresh
    // before the openings are timed.
    session.driver.Restart();
    PlayToHome(session.driver);

    double slowest = 0;
    for (const auto& ritual : Rituals)
    {
        std::vector<double> opens;
        for (int run = 0; run < session.runs; ++run)
        {
            GoHome(session.driver);
            opens.push_back(OpenSeconds(session.driver, ritual));
        }
        Report(fmt::format("{} with {} characters opens in {:.1f} ms", ritual, rosterSize, Median(opens) * 1000));
        slowest = std::max(slowest, Median(opens));
    }
    return slowest;
}
} // namespace

void PlayToHome(Driver& driver)
{
    driver.Until("the end of start-up", [] { return Scenes::CurrentName() != "BootScene"; });
    for (const auto& scene : AllScenes())
        Preferences::SetInt(SecureStorage::SceneFirstLaunchPrefix + scene, 1);
    Preferences::Save();
    // The login bonus may or may not stand between start-up and home, so it is played through only
    // when it shows.
    if (Scenes::CurrentName() == "LoginBonusScene")
    {
        driver.Dismiss("storyBox");
        driver.Tap("continueButton");
    }
    driver.Until("HomeScene");
}

double BattleFrameRatio(Session& session)
{
    auto& driver = session.driver;
    std::vector<double> ratios;
    for (int run = 0; run < session.runs; ++run)
    {
        GoHome(driver);
        // Each run gets a new battle, its id stored before the scene loads. The win is asked for
        // because the wait below ends at the victory.
        const auto battle = Json::Parse(Control(session, "battle", R"({"enemies": 5, "outcome": "win"})"));
        SecureStorage::SaveBattleID(battle["id"].AsString());
        driver.LoadScene("BattleScene");
        driver.Until("startButton");
        const double still = StillRepaintSeconds(driver);
        driver.Tap("startButton");
        // Drops what was recorded up to the tap, so that the percentile covers the fight and not
        // the still screen.
        driver.frameSeconds.clear();
        driver.Until("\"Victory\"");
        ratios.push_back(FrameRatio("battle", still, driver.frameSeconds));
    }
    return Median(ratios);
}

double MapFrameRatio(Session& session)
{
    auto& driver = session.driver;
    std::vector<double> ratios;
    for (int run = 0; run < session.runs; ++run)
    {
        EnterCampaign(session);
        const double still = StillRepaintSeconds(driver);
        driver.frameSeconds.clear();
        // The four drags add up to nothing, both across (-400 + 400 + 300 - 300) and along the
        // other axis (300 + 600 - 500 - 400). Frames drawn during the waits count as well.
        for (const Vec2 by : {Vec2{-400, 300}, Vec2{400, 600}, Vec2{300, -500}, Vec2{-300, -400}})
        {
            driver.Swipe("map", by);
            driver.Wait(1);
        }
        ratios.push_back(FrameRatio("map", still, driver.frameSeconds));
    }
    return Median(ratios);
}

namespace
{
/// Each scene opens `runs` times, and the floor starts as often before them all and after them all, so that a
/// machine that grows busier or quieter meanwhile weighs on both alike.
const Openings& MeasureOpenings(Session& session)
{
    // Whichever opening figure comes first pays for the measurement, and the others divide the
    // same numbers.
    if (session.openings)
        return *session.openings;
    auto& driver = session.driver;
    std::vector<double> floorStarts;
    const auto startFloor = [&] {
        for (int run = 0; run < session.runs; ++run)
            floorStarts.push_back(session.floorStart());
    };
    session.floorStart(); // Fills the caches, as a player's machine has them.
    startFloor();
    Openings slowest;
    std::string slowestName;
    const auto measure = [&](const std::string& scene, const std::function<void()>& prepare) {
        std::vector<double> opens;
        std::vector<double> repaints;
        for (int run = 0; run < session.runs; ++run)
        {
            GoHome(driver);
            prepare();
            opens.push_back(OpenSeconds(driver, scene));
            // The first frame as it stood, before a reply adds to it.
            repaints.push_back(driver.Repaint(false));
        }
        Report(fmt::format("{} opens in {:.1f} ms, and its first frame repaints in {:.1f} ms", scene,
                           Median(opens) * 1000, Median(repaints) * 1000));
        // The repaint kept is that of the slowest scene to open, which need not be the slowest
        // repaint. On a tie the earlier scene stays.
        if (Median(opens) > slowest.openSeconds)
        {
            slowestName = scene;
            slowest = {Median(opens), Median(repaints)};
        }
    };
    for (const auto& scene : AllScenes())
        if (!IsApart(scene))
            measure(scene, [] {});
    measure("BattleScene", [&] {
        const auto battle = Json::Parse(Control(session, "battle", R"({"enemies": 5})"));
        SecureStorage::SaveBattleID(battle["id"].AsString());
    });
    // The campaign's screen is reached only from home, and opens again over itself.
    measure("CampaignScene", [&] { EnterCampaign(session); });
    startFloor();
    // Set last, since each slower scene replaces the whole struct and would put this back to zero.
    // With three runs it is the median of six starts.
    slowest.floorSeconds = Median(floorStarts);
    Report(fmt::format("the slowest scene to open is {}; the floor's first frame meanwhile after {:.1f} ms",
                       slowestName, slowest.floorSeconds * 1000));
    return session.openings.emplace(slowest);
}
} // namespace

double SceneOpenFrames(Session& session)
{
    return MeasureOpenings(session).openSeconds / Clock::FrameSeconds;
}

double SceneOpenRatio(Session& session)
{
    const auto& openings = MeasureOpenings(session);
    return openings.openSeconds / openings.floorSeconds;
}

double SceneBuildRatio(Session& session)
{
    const auto& openings = MeasureOpenings(session);
    // An opening of 120 ms with a repaint of 20 ms, over a floor of 50 ms, gives 2, where
    // SceneOpenRatio gives 2.4.
    return (openings.openSeconds - openings.repaintSeconds) / openings.floorSeconds;
}

double MemoryGrowthPercent(Session& session)
{
    auto& driver = session.driver;
    std::vector<std::string> scenes;
    std::ranges::copy_if(AllScenes(), std::back_inserter(scenes), [](const auto& scene) { return !IsApart(scene); });
    double afterFirst = 0;
    for (int change = 1; change <= AllChanges; ++change)
    {
        // Odd changes walk through the scenes and even ones return home: change 1 opens the first
        // scene, 3 the second, 5 the third, starting over after the last.
        driver.LoadScene(change % 2 == 1 ? scenes[(change / 2) % scenes.size()] : "HomeScene");
        driver.Wait(0.1);
        driver.Settle();
        if (change == FirstChanges)
            afterFirst = ResidentKiB();
    }
    const double afterAll = ResidentKiB();
    Report(fmt::format("resident memory after {} scene changes {:.0f} KiB, after {} {:.0f} KiB", FirstChanges,
                       afterFirst, AllChanges, afterAll));
    return (afterAll - afterFirst) / afterFirst * 100;
}

double RosterScaling(Session& session)
{
    // The small roster comes first, because RitualOpenSeconds cannot take characters away. The
    // slowest ritual is found anew for each size, so the two may be different scenes.
    const double small = RitualOpenSeconds(session, SmallRoster);
    const double large = RitualOpenSeconds(session, LargeRoster);
    return large / small;
}
} // namespace Vessalin::Bench
