// A player who taps at random while the backend misbehaves. VESSALIN_RANDOM_ACTIONS sets how long it plays and
// VESSALIN_RANDOM_SEED how; a failure names both, and the last actions as lines for scripts/drive.

#include "API/AuthService.h"
#include "DataManager/SecureStorage.h"
#include "Engine/Quick/Properties.h"
#include "Engine/Quick/Stage.h"
#include "Engine/Scenes.h"
#include "Engine/Strings.h"
#include "Faults/DeviceState.h"
#include "Faults/Garble.h"
#include "Faults/WayOut.h"
#include "Support/HomeTest.h"
#include "drive/Locate.h"

#include <atomic>
#include <deque>
#include <map>
#include <set>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define VESSALIN_HAS_DEATH_CALLBACK 1
#endif
#endif

namespace Vessalin
{
namespace
{
constexpr int ShortRun = 400;
/// How often the faults pause for a sync, after which the cache must be the backend's.
constexpr int ActionsBetweenSyncs = 500;
constexpr std::size_t RememberedActions = 40;

int FromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::stoi(value) : fallback;
}

constexpr auto LockToggle = "lockCharacterButton";
constexpr int Unauthorized = 401;
/// Where the campaign under way and its flags are meant to change.
const std::set<std::string> CampaignScenes{"CampaignSelectScene", "CampaignScene", "BattleScene"};

const std::vector<std::string> Typed{
    "",     "Rowan",      "Ünïcødé ✨ name",     "1234567890", "-1", "../../x", "<b>bold</b> <img src=x>",
    "%s%n", "  spaced  ", std::string(200, 'W'),
};

bool TakesText(const QQuickItem& item)
{
    return item.property("placeholder").isValid() && item.property("password").isValid();
}

/// The last report, for a crash that ends the process before the test can speak.
std::string lastWords; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

class RandomPlayerTest : public HomeTest
{
protected:
    void Play(unsigned seed, int actions)
    {
        this->seed = seed;
        random.seed(seed);
#ifdef VESSALIN_HAS_DEATH_CALLBACK
        __sanitizer_set_death_callback([] { fmt::print(stderr, "{}\n", lastWords); });
#endif
        StartAtHome();
        KeepDeviceState();
        for (done = 0; done < actions && !HasFailure(); ++done)
        {
            try
            {
                if (Chance(0.12))
                    PlanFault();
                if (sandbox.HeldCount() > 0 && Chance(0.2))
                {
                    Remember("control release {}");
                    sandbox.ReleaseHeld();
                }
                sceneBefore = Scenes::CurrentName();
                cardBefore = Shows(LockToggle);
                Act();
                Check();
                CheckDeviceState();
                if ((done + 1) % ActionsBetweenSyncs == 0)
                    CheckCache();
            }
            catch (const DriveError& error)
            {
                // What moved away between the choice and the tap was simply missed.
                const std::string_view said = error.what();
                if (said.find(" is covered or off screen") == said.npos && said.find(" is not shown") == said.npos)
                    Fail(error.what());
            }
            catch (const std::exception& error)
            {
                Fail(error.what());
            }
        }
#ifdef VESSALIN_HAS_DEATH_CALLBACK
        __sanitizer_set_death_callback(nullptr);
#endif
        sandbox.ClearFaults();
        fmt::print("Played {} actions of seed {}, in {} scenes, with {} faults:", done, seed, actionsByScene.size(),
                   faults);
        for (const auto& [scene, count] : actionsByScene)
            fmt::print(" {} {}", scene, count);
        fmt::print("\n");
    }

private:
    void Act()
    {
        driver->Settle();
        auto& canvas = Stage::Current().Canvas();
        if (Scenes::CurrentName() == "BootScene" && Shows("restartHint"))
        {
            if (!Chance(0.5) || !driver->CanReach("retryButton"))
                return Restart();
            Remember("tap retryButton");
            return driver->Tap("retryButton");
        }
        // As a player who lost the session would, rather than fumble with forms for long.
        if (driver->CanReach("guestButton") && Chance(0.3))
        {
            Remember("tap guestButton");
            return driver->Tap("guestButton");
        }

        std::vector<QQuickItem*> reachable;
        for (auto* item : Locate::All(canvas))
            if (item->isEnabled() && Locate::IsReachable(canvas, *item))
                reachable.push_back(item);
        std::vector<QQuickItem*> active;
        std::ranges::copy_if(reachable, std::back_inserter(active), [](auto* item) { return TakesPointer(*item); });
        std::vector<QQuickItem*> fields;
        std::ranges::copy_if(active, std::back_inserter(fields), [](auto* item) { return TakesText(*item); });

        const double roll = Uniform(0, 1);
        if (roll < 0.015 || reachable.empty())
            return Restart();
        if (roll < 0.06)
        {
            const double seconds = Uniform(0.1, 4);
            Remember(fmt::format("wait {:.1f}", seconds));
            return driver->Wait(seconds);
        }
        if (roll < 0.12 && !fields.empty())
        {
            const auto target = TargetOf(*Pick(fields));
            const auto& text = Typed[Below(Typed.size())];
            Remember(fmt::format("type {} {}", target, text));
            return driver->Type(target, text);
        }
        const auto& pool = active.empty() || Chance(0.1) ? reachable : active;
        const auto target = TargetOf(*Pick(pool));
        if (roll < 0.2)
        {
            const Vec2 by{static_cast<float>(Uniform(-900, 900)), static_cast<float>(Uniform(-1400, 1400))};
            Remember(fmt::format("swipe {} {:.0f} {:.0f}", target, by.x, by.y));
            return driver->Swipe(target, by);
        }
        if (roll < 0.24)
        {
            const auto to = TargetOf(*Pick(reachable));
            Remember(fmt::format("drag {} {}", target, to));
            return driver->Drag(target, to);
        }
        if (roll < 0.29)
        {
            Remember("hold " + target);
            return driver->Hold(target);
        }
        Remember("tap " + target);
        driver->Tap(target);
    }

    void Restart()
    {
        Remember("restart");
        driver->Settle();
        driver->Restart();
    }

    /// The next request or few go wrong in one of the ways that a backend or a network can.
    void PlanFault()
    {
        static const std::vector<std::string> matches{"*", "GET *", "POST *"};
        Sandbox::Fault fault{.match = matches[Below(matches.size())], .times = 1 + static_cast<int>(Below(3))};
        std::string said;
        switch (Below(10))
        {
        case 4:
            // Until a later action lets it go, whatever the player does meanwhile.
            fault.hold = true;
            said = "\"hold\": true";
            break;
        case 0:
            fault.status = std::vector{400, 401, 404, 409, 500, 503}[Below(6)];
            said = fmt::format("\"status\": {}", fault.status);
            break;
        case 1:
            fault.delayMilliseconds = 50 + static_cast<int>(Below(400));
            said = fmt::format("\"delay_ms\": {}", fault.delayMilliseconds);
            break;
        case 2:
            fault.drop = true;
            said = "\"drop\": true";
            break;
        case 3:
            fault.status = 200;
            fault.body = Chance(0.5) ? "" : "null";
            said = fmt::format("\"status\": 200, \"body\": \"{}\"", *fault.body);
            break;
        default: // Half of all faults.
            // Seeded apart from the player, since the requests are answered on the sandbox's threads.
            fault.rewrite = [seed = random(),
                             calls = std::make_shared<std::atomic<unsigned>>()](const std::string& body) {
                std::mt19937 garbler(seed + (*calls)++);
                return Garble(body, garbler);
            };
            said = "\"garble\": true";
        }
        ++faults;
        Remember(fmt::format(R"(control faults {{"match": "{}", {}, "times": {}}})", fault.match, said, fault.times));
        sandbox.AddFault(std::move(fault));
    }

    void Check()
    {
        ++actionsByScene[Scenes::CurrentName()];
        if (const auto defects = TakeDefects(); !defects.empty())
            return Fail("a defect: " + defects.front());
        // A failure that escaped a feature, which should have stopped quietly after the banner.
        if (const auto unhandled = LinesLogged("Unhandled failure"); !unhandled.empty())
            return Fail(unhandled.front());
        // A screen may wait for a reply with good reason, and the network ends every wait in time.
        const bool wayOut = AwaitWayOut(*driver, [this] {
            if (sandbox.HeldCount() > 0)
            {
                Remember("control release {}");
                sandbox.ReleaseHeld();
            }
        });
        if (!wayOut)
            Fail("no way out of this screen: " + driver->Look());
    }

    void KeepDeviceState()
    {
        kept = ReadDeviceState();
        keptAccount = Store().User() ? Store().User()->id : "";
    }

    /// What only the device holds changes only through an action that is meant to change it.
    void CheckDeviceState()
    {
        // A tap on home can also open the campaign, see it given up and come back before the action ends.
        if (CampaignScenes.contains(sceneBefore) || CampaignScenes.contains(Scenes::CurrentName()) ||
            !sandbox.Requests("* /campaigns/*").empty())
            lastInCampaign = done;
        sandbox.ForgetRequests();
        const auto account = Store().User() ? Store().User()->id : "";
        // Logging out, deleting the account and signing in as another player start the device afresh.
        const bool mayChangeAccount = sceneBefore == "SettingsScene" || sceneBefore == "BootScene" ||
                                      Shows("welcomePanel") || Shows("loginPanel") || Shows("registerPanel");
        if (account != keptAccount && mayChangeAccount)
            return KeepDeviceState();

        const auto now = ReadDeviceState();
        for (const auto& name : Changes(kept, now))
            if (const auto was = ValueIn(kept, name), is = ValueIn(now, name); !MayChange(name, was, is))
                return Fail(fmt::format("{} became {}, from {}", name, is, was));
        KeepDeviceState();
    }

    bool MayChange(const std::string& name, const std::string& was, const std::string& is)
    {
        const auto scene = Scenes::CurrentName();
        // A campaign's reply may come late, once the player has gone home, as a withdrawal's does.
        const bool inCampaign = done - lastInCampaign <= static_cast<int>(RememberedActions) ||
                                recent.back().starts_with("tap adventureButton");
        const auto owned = [&](std::string_view prefix) {
            return Store().GetCharacter(name.substr(prefix.size())) != nullptr;
        };
        constexpr std::string_view lock = "the lock of character ";
        constexpr std::string_view campaignFlag = "the campaign flag of character ";
        // A character that goes takes its flags along; an evolved one hands them to its new self.
        const bool flagsFollow = (is == "nothing" && !owned(name.starts_with(lock) ? lock : campaignFlag)) ||
                                 sceneBefore == "EvolveScene" || scene == "EvolveScene";
        if (name.starts_with("the first visit of "))
            return was.empty();
        if (name.starts_with("the first collection of "))
            return was == "nothing";
        if (name.starts_with(lock))
            return cardBefore || Shows(LockToggle) || flagsFollow || (was == "nothing" && is == "open");
        if (name.starts_with(campaignFlag) || name.starts_with("the flags of brigade "))
            return inCampaign || flagsFollow || (was == "nothing" && is == "off");
        if (name.starts_with("the value settings."))
            return sceneBefore == "SettingsScene";
        if (name == fmt::format("the value {}", SecureStorage::HeroIDKey))
            return was.empty() || !Store().GetCharacter(was) || sceneBefore == "IntroScene";
        return inCampaign;
    }

    /// With the faults paused and a sync, nothing the backend granted is missing and nothing it refused is owned.
    void CheckCache()
    {
        sandbox.ClearFaults();
        sandbox.ReleaseHeld();
        driver->Settle();
        // A session that a lost refresh reply has ended waits for the player to sign in again.
        const auto token = SecureStorage::LoadTokens().access.value_or("");
        if (!AuthService::Instance()->IsAuthenticated() || Scenes::CurrentName() == "BootScene" ||
            sandbox.Ask("GET", "/data/sync", {}, token).status == Unauthorized)
            return;
        Remember("sync");
        Await(Store().SyncFromServer());
        auto difference = CacheDifference();
        // The backend's stats regain points by the clock, and one may come between the two syncs.
        if (difference.find("/user_stats/") != std::string::npos)
        {
            Await(Store().SyncFromServer());
            difference = CacheDifference();
        }
        if (!difference.empty())
            Fail(difference);
        KeepDeviceState();
    }

    /// The item as a target that the driver, and scripts/drive, would find again.
    std::string TargetOf(QQuickItem& item)
    {
        auto name = IdOf(item).toStdString();
        if (name.empty())
        {
            auto text = Strings::Replace(Locate::TextOf(item), "\n", "*");
            const char quote = text.find('"') == std::string::npos ? '"' : '\'';
            name = quote + text + quote;
        }
        const auto matches = Locate::Find(Stage::Current().Canvas(), name);
        const auto found = std::ranges::find(matches, &item);
        if (found == matches.end())
            throw DriveError("cannot name " + Describe(item));
        return fmt::format("{}#{}", name, found - matches.begin() + 1);
    }

    void Remember(std::string action)
    {
        recent.push_back(std::move(action));
        if (recent.size() > RememberedActions)
            recent.pop_front();
        lastWords = Report("it crashed");
    }

    std::string Report(const std::string& what) const
    {
        auto report = fmt::format("After {} actions of seed {}, in {}, {}.\nReplay with VESSALIN_RANDOM_SEED={} "
                                  "VESSALIN_RANDOM_ACTIONS={}. The last actions:\n",
                                  done + 1, seed, Scenes::CurrentName(), what, seed, done + 1);
        for (const auto& action : recent)
            report += "    " + action + "\n";
        return report;
    }

    void Fail(const std::string& what) { ADD_FAILURE() << Report(what); }

    bool Chance(double probability) { return Uniform(0, 1) < probability; }
    double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); }
    std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
    QQuickItem* Pick(const std::vector<QQuickItem*>& items) { return items[Below(items.size())]; }

    std::mt19937 random;
    unsigned seed = 0;
    int done = 0;
    int faults = 0;
    std::map<std::string, int> actionsByScene;
    std::deque<std::string> recent;
    std::string sceneBefore;
    /// Whether a character card, the only place to lock a character, was open before the action.
    bool cardBefore = false;
    int lastInCampaign = -static_cast<int>(RememberedActions) - 1;
    DeviceState kept;
    std::string keptAccount;
};

TEST_F(RandomPlayerTest, NeverCrashesNorWarnsNorStrands)
{
    Play(static_cast<unsigned>(FromEnvironment("VESSALIN_RANDOM_SEED", 1)),
         FromEnvironment("VESSALIN_RANDOM_ACTIONS", ShortRun));
}
} // namespace
} // namespace Vessalin
