/*
 * Plays whole stretches of a campaign through the screens, from the tutorial or the world map over
 * moves, rewards and battles to the next zone, a restart or a withdrawal. Each test taps its way
 * forward and then compares three things: the texts on screen, the ids kept in secure storage and
 * the restore point, and the difference between the client's cache and the sandbox. The steps
 * depend on each other, since a popup or battle left open would block the next tap.
 */
#include "DataManager/AudioManager.h"
#include "DataManager/SecureStorage.h"
#include "Scenes/Campaign/CampaignTest.h"
#include "Scenes/WorldMaps/RestorePoint.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using testing::ElementsAre;

class NewPlayerCampaignTest : public CampaignTest
{
protected:
    NewPlayerCampaignTest() : CampaignTest({.rich = false}) {}
};

class CampaignJourneyTest : public CampaignTest
{
protected:
    // Opens the menu from the map and closes both panels again, so calls can follow one another.
    // Set aimed for an item that asks for a target after the confirmation; the first target row is
    // then taken.
    void UseItem(const std::string& item, bool aimed = false)
    {
        Tap("menuButton");
        Tap("itemsButton");
        Tap("'" + item + "'>useButton");
        Tap("confirmationDialog>confirmButton");
        if (aimed)
            Tap("targetRow");
        Tap("itemsPanel>closeButton");
        Tap("campaignMenu>closeButton");
    }

    static int HeroHP() { return Store().GetCharacter(SecureStorage::LoadHeroID())->Stats().currentHP; }
};

TEST_F(NewPlayerCampaignTest, TheTutorialLeadsToThePreparationOfTheNextZone)
{
    Launch();
    Tap("skipButton");
    Tap("heroMarker#1");
    Tap("confirmButton");
    UntilMap();
    EXPECT_EQ(TextOf("titleText"), "The First Mile");

    Tap("goButton");
    EXPECT_THAT(TakeRewards(2), ElementsAre("Coffer 0 1", "Honey Brew 0 1"));
    // The first move has cost one of the 30 energy, and the coffer just rewarded is already in the
    // footer.
    EXPECT_EQ(TextOf("cofferText") + " " + TextOf("energyText"), "1 29/30");
    Tap("goButton");
    Fight(true);
    EXPECT_EQ(CacheDifference(), "");

    // A wound for the campaign's end to heal, however the battle went.
    Store().GetCharacter(SecureStorage::LoadHeroID())->current_stats->currentHP = 1;
    Tap("goButton");
    TakeRewards(1);
    Until("adventurePrep");
    EXPECT_EQ(TextOf("adventurePrep>titleText"), "Miller's Road");
    EXPECT_EQ(RestorePoint::Load().campaignId, "millers-road");
    // The finished campaign is no longer the current one, while the restore point already names
    // the zone to prepare.
    EXPECT_EQ(SecureStorage::LoadCurrentCampaignID(), "");
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(CampaignJourneyTest, FromTheWorldMapAlongABranchAndOnAfterARestart)
{
    StartAtHome();
    Open("adventureButton", "CampaignSelectScene");
    Tap("adventurePrep>closeButton");
    Tap("mapButton");
    Tap("rightButton");
    Tap("marker");
    Tap("'Rimeholt'");
    Tap("zoneDropdown");
    Tap("option#2");
    // The portraits appear some time after the zone is chosen, so the test waits for them before
    // it starts.
    driver->Until("four portraits", [this] { return driver->Count("enemyFace") == 4; });
    Tap("zoneSelection>startButton");
    Tap("adventurePrep>startButton");
    UntilMap();
    const auto brigadeId = Store().Profile()->brigade_id;
    EXPECT_EQ(ToJson(RestorePoint::Load()),
              ToJson(CampaignRestorePoint{"greyspine", "rimeholt", "hall-of-hoarfrost", brigadeId}));
    EXPECT_TRUE(Store().IsBrigadeInCampaign(brigadeId));
    EXPECT_EQ(AudioManager::Instance()->CurrentMusic(), MusicId::WestHighlands);
    EXPECT_THAT(driver->TextsOf("reachableNode"), ElementsAre("Enemy", "Reward", "Enemy"));
    EXPECT_EQ(driver->Count("mapNode"), 6);

    WalkTo("Reward");
    TakeRewards(2);
    Tap("mapButton");
    // The minimap shows all 15 nodes of the campaign, where the map itself had shown only the 6
    // near the start.
    EXPECT_EQ(driver->Count("minimapNode"), 15);
    EXPECT_EQ(driver->Find("playerIcon").Position(), driver->Find("minimapNode#3").Position());

    // Starting at home again stands for the restart: the adventure button must now lead straight
    // to the map, at the reward node reached before, with that node's own branches open.
    StartAtHome();
    Tap("adventureButton");
    UntilMap();
    EXPECT_THAT(driver->TextsOf("reachableNode"), ElementsAre("Reward", "Tournament"));
    EXPECT_EQ(TextOf("cofferText"), "1");
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(CampaignJourneyTest, ALostBattleIsFoughtAgainAfterItemsHaveRevivedAndHealed)
{
    Embark("wolfstep-trail");
    WalkTo("Enemy");
    Until("BattleScene");
    EXPECT_EQ(driver->Find("backgroundImage").As<Picture>().GetSprite().Name(), "Backdrops/PinewatchPass");
    Fight(false);
    EXPECT_EQ(HeroHP(), 0);
    EXPECT_FALSE(Shows("goButton") || Shows("reachableNode"));
    // The backend refuses a move past the lost battle as well, so hiding the buttons is not the
    // only guard.
    EXPECT_THROW(AskAsPlayer("POST", "/campaigns/wolfstep-trail/move", R"({"target_node_id": "node-2-0"})"),
                 std::runtime_error);

    UseItem("Dawn Feather", true);
    UseItem("Healing Salve", true);
    UseItem("Grail of Return");
    EXPECT_GT(HeroHP(), 0);
    EXPECT_EQ(CacheDifference(), "");

    // The lost battle stays pending on its node, and this button is the way back into it; winning
    // removes the button and opens the next node.
    Tap("battleOverlayButton");
    Fight(true);
    EXPECT_FALSE(Shows("battleOverlayButton"));
    EXPECT_THAT(driver->TextsOf("reachableNode"), ElementsAre("Reward"));
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(CampaignJourneyTest, WithoutEnergyNoMoveIsSentUntilAnItemRestoresIt)
{
    Boot();
    AskAsPlayer("POST", "/control/set-stat", R"({"name": "ENERGY", "value": 0})");
    Embark("millers-road");
    Tap("goButton");
    // Both ways to move are tried, the go button and a tap on the node, and neither may reach the
    // backend.
    WalkTo("Reward");
    EXPECT_EQ(Sent("POST /campaigns/*/move"), 0);
    EXPECT_TRUE(Logged("Not enough energy! Aborting move."));

    UseItem("Trail Tonic");
    EXPECT_EQ(TextOf("energyText"), "10/30");
    Tap("goButton");
    TakeRewards(2);
    // The item brought energy from 0 to 10, and the move that follows takes one.
    EXPECT_EQ(TextOf("energyText"), "9/30");
    EXPECT_EQ(CacheDifference(), "");
}

TEST_F(CampaignJourneyTest, AWithdrawalIsCancelledThenFailsThenEndsTheRun)
{
    Embark("millers-road");
    Tap("goButton");
    TakeRewards(2);
    Tap("menuButton");
    Tap("withdrawButton");
    Tap("withdrawDialog>cancelButton");
    EXPECT_EQ(Sent("POST /campaigns/*/withdraw"), 0);

    // The reply has a success status but says false in its body, so a client that looked only at
    // the status would drop the campaign here.
    sandbox.AddFault({.match = "POST /campaigns/*/withdraw", .status = 200, .body = R"({"success": false})"});
    Tap("withdrawButton");
    Tap("withdrawDialog>confirmButton");
    EXPECT_EQ(SecureStorage::LoadCurrentCampaignID(), "millers-road");

    // The menu is still open after the cancel and after the failure, which is why the button can
    // be tapped without opening it again.
    Tap("withdrawButton");
    Open("withdrawDialog>confirmButton", "HomeScene");
    EXPECT_EQ(TextOf("adventureButton"), "Adventure");
    EXPECT_FALSE(Store().IsCharacterInCampaign(SecureStorage::LoadHeroID()));
    EXPECT_EQ(CacheDifference(), "");
}
} // namespace
} // namespace Vessalin
