/*
 * Drives the campaign screens for the tests built on this fixture: it starts a campaign in the
 * sandbox, waits for the map, walks to nodes, closes reward popups and plays battles with a fixed
 * outcome. The walks and battles expect the map or battle to be reached by an earlier tap, and a
 * battle ends by waiting for the map again.
 */
#include "Scenes/Campaign/CampaignTest.h"

#include "DataManager/SecureStorage.h"
#include "sandbox/model/Battles.h"

#include <algorithm>

namespace Vessalin
{
void CampaignTest::Embark(const std::string& campaignId)
{
    StartAtHome();
    AskAsPlayer("POST", "/control/campaign", fmt::format(R"({{"id": "{}"}})", campaignId));
    Tap("adventureButton");
    UntilMap();
}

void CampaignTest::UntilMap()
{
    Until("CampaignScene");
    driver->Until("the footer", [this] { return driver->Find("menuButton").IsInteractable(); });
    driver->Dismiss("storyBox");
}

void CampaignTest::WalkTo(const std::string& nodeType)
{
    Until("reachableNode");
    const auto open = driver->TextsOf("reachableNode");
    // Markers are counted from 1: with Enemy, Reward, Enemy open, Reward has index 1 and gives
    // reachableNode#2. If no node has the type, the number is one past the last marker.
    Tap(fmt::format("reachableNode#{}", std::ranges::find(open, nodeType) - open.begin() + 1));
}

std::vector<std::string> CampaignTest::TakeRewards(int count)
{
    std::vector<std::string> shown;
    while (std::ssize(shown) < count)
    {
        Until("itemView");
        shown.push_back(
            fmt::format("{} {} {}", TextOf("itemView>nameText"), TextOf("oldCountLabel"), TextOf("newCountLabel")));
        Tap("itemView>okButton");
    }
    return shown;
}

void CampaignTest::Fight(bool win)
{
    Until("BattleScene");
    // The outcome must be written after the battle scene is up, when the battle's id is stored,
    // and before the start button is tapped.
    sandbox.WithWorld([win, id = SecureStorage::LoadBattleID()](Sandbox::World& world) {
        Sandbox::Battles::Get(world, id)["player_wins"] = win;
    });
    driver->Until("the start button", [this] { return driver->Find("startButton").IsInteractable(); });
    driver->Dismiss("storyBox");
    Tap("startButton");
    const auto over = [] { return Scenes::CurrentName() != "BattleScene"; };
    while (!over())
    {
        driver->Until("the battle to end", [&] { return over() || Shows("okButton") || Shows("captiveView"); }, 900);
        // The battle may have ended while waiting, so the scene is checked again before a popup is
        // closed. Several popups can follow one another.
        if (!over())
            Tap(Shows("okButton") ? "okButton" : "captiveView>cancelButton");
    }
    UntilMap();
}
} // namespace Vessalin
