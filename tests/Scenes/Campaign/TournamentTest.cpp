#include "DataManager/SecureStorage.h"
#include "DataManager/StatsService.h"
#include "Scenes/Campaign/CampaignTest.h"
#include "sandbox/model/Battles.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
using testing::ElementsAre;
using TournamentTest = CampaignTest;

TEST_F(TournamentTest, ThreeWinsBringTheRoundsRewardsOnceAndTheHistoryReplaysThem)
{
    Embark("millers-road");
    Tap("battleButton");
    Until("opponentCard");
    EXPECT_EQ(TextOf("tournamentPanel>titleText"), "PVP Battle 1 of 3");
    EXPECT_EQ(TextOf("minutesText") + ":" + TextOf("secondsText"), "10:00");
    const int morale = StatsService::Instance()->morale;

    for (const char* button : {"standardButton", "alloutButton", "standardButton"})
    {
        Tap("tournamentPanel>rightButton");
        Tap(button);
        Until("BattleScene");
        // Without a level for the hero, which the profile would follow.
        sandbox.WithWorld([id = SecureStorage::LoadBattleID()](Sandbox::World& world) {
            Sandbox::Battles::Get(world, id)["experience"] = 0;
        });
        Fight(true);
        Until("opponentCard");
    }
    EXPECT_THAT(TakeRewards(1), ElementsAre("Arena Medal 50 55"));
    Until("characterCard");
    Tap("characterCard>okButton");
    EXPECT_EQ(TextOf("tournamentPanel>titleText"), "PVP Battle 4 of 6");
    EXPECT_EQ(StatsService::Instance()->morale, morale - 5);
    EXPECT_EQ(CacheDifference(), "");

    Tap("tournamentPanel>closeButton");
    Tap("battleButton");
    Until("opponentCard");
    driver->Settle();
    EXPECT_FALSE(Shows("itemView") || Shows("characterCard")) << "a round's rewards come once";

    Tap("historyButton");
    Until("historyRow");
    EXPECT_EQ(driver->Count("historyRow"), 3);
    EXPECT_EQ(driver->Find("historyRow#1>outcomeImage").As<Picture>().GetSprite().Name(), "Media/Victory");
    Tap("historyRow#1>replayButton");
    Fight(true);
    EXPECT_EQ(CacheDifference(), "");
}
} // namespace
} // namespace Vessalin
