/*
 * Checks the event list and the raid, dungeon and world battle calls against the sandbox backend.
 * One test syncs events and asks which is current, one makes the requests fail to compare their
 * fallbacks and routes, and one feeds sample replies to the rule functions. Those rules work on
 * the fetched records alone, and a null progress pointer is an allowed input that stands for
 * nothing achieved.
 */
#include "DataManager/EventModes.h"

#include "DataManager/VessalinEventManager.h"
#include "Support/GameTest.h"

#include <gmock/gmock.h>

namespace Vessalin
{
namespace
{
namespace Dungeon = SpecialDungeonManager;
namespace WorldBattle = WorldBattleManager;

class EventModesTest : public GameTest
{
protected:
    EventModesTest() { Launch(""); }

    static DateTime InSeconds(double seconds) { return Time::UtcNow().AddSeconds(seconds); }
};

TEST_F(EventModesTest, TheFirstRunningEventIsCurrentAndAFailedSyncKeepsIt)
{
    // The first two events touch the present just with their start or their end, and neither
    // counts as running. Both later ones do, and the earlier in the list wins.
    const std::vector<VessalinEvent> events{{.id = "starting", .start_date = InSeconds(0), .end_date = InSeconds(9)},
                                            {.id = "ending", .start_date = InSeconds(-9), .end_date = InSeconds(0)},
                                            {.id = "first", .start_date = InSeconds(-9), .end_date = InSeconds(9)},
                                            {.id = "second", .start_date = InSeconds(-9), .end_date = InSeconds(9)}};
    const auto manager = VessalinEventManager::Instance();
    // The first round delivers the list. The second fails with 500, and the manager must still
    // answer from the list it has.
    for (const Sandbox::Fault& fault : {Sandbox::Fault{"GET /events/", 200, ToJson(events)}, {"GET /events/", 500}})
    {
        sandbox.AddFault(fault);
        Await(manager->Sync());
        EXPECT_EQ(manager->GetCurrentEvent().value().id, "first");
    }
    // A successful reply with an empty list is news, unlike a failure, so it does clear the
    // current event.
    sandbox.AddFault({.match = "GET /events/", .body = "[]"});
    Await(manager->Sync());
    EXPECT_FALSE(manager->GetCurrentEvent());
}

TEST_F(EventModesTest, EveryRequestHasItsRouteAndItsFallback)
{
    sandbox.AddFault({.match = "*", .status = 500, .times = Sandbox::Fault::Always});
    EXPECT_TRUE(Await(RaidManager::GetPublicBossesAsync()).empty() && Await(RaidManager::GetMyBossesAsync()).empty());
    // The ampersand in the brigade id must arrive as %26; unencoded it would start another query
    // parameter.
    EXPECT_FALSE(Await(RaidManager::PublishBossAsync("b")) || Await(RaidManager::StartBossBattleAsync("b", "x&y")));
    EXPECT_TRUE(Await(Dungeon::GetStagesAsync("e")).empty());
    // The fallback is a record carrying the requested event id, so a caller gets usable progress
    // even after a failure.
    EXPECT_EQ(Await(Dungeon::GetProgressAsync("e")).event_id, "e");
    EXPECT_FALSE(Await(Dungeon::StartStageBattleAsync("e", 2, "x")));
    // The calls run from left to right, and a wrong result skips the rest. Such a skip also shows
    // as missing routes in the list below.
    EXPECT_TRUE(Await(WorldBattle::GetTiersAsync("e")).empty() && Await(WorldBattle::GetRealmsAsync("e")).empty() &&
                Await(WorldBattle::GetRushRewardsAsync("e")).empty());
    EXPECT_EQ(Await(WorldBattle::GetProgressAsync("e")).event_id, "e");
    EXPECT_FALSE(Await(WorldBattle::StartTierBattleAsync("e", 3, "x")));
    EXPECT_TRUE(Await(WorldBattle::ClaimRushRewardAsync("e", "r")).empty());

    std::vector<std::string> sent;
    // Joins method, target and body with spaces. A GET has no body and so ends in a space, while a
    // POST without a payload sends "null".
    for (const auto& request : sandbox.Requests())
        sent.push_back(request.method + " " + request.target + " " + request.body);
    EXPECT_THAT(sent, testing::ElementsAre(
                          "GET /raids/bosses/public ", "GET /raids/bosses/my ", "POST /raids/bosses/b/publish null",
                          "POST /raids/bosses/b/start?brigade_id=x%26y null", "GET /specialdungeon/e/stages ",
                          "GET /specialdungeon/e/progress ", "POST /specialdungeon/e/stages/2/start?brigade_id=x null",
                          "GET /worldbattle/e/tiers ", "GET /worldbattle/e/realms ", "GET /worldbattle/e/rushrewards ",
                          "GET /worldbattle/e/progress ", "POST /worldbattle/e/tiers/3/start?brigade_id=x null",
                          "POST /worldbattle/e/rushrewards/r/claim null"));
}

TEST_F(EventModesTest, RulesReadTheRepliedRecords)
{
    // The first boss has more hit points than a 32-bit integer holds. The second has hit points
    // left but has ended, and the third is still running with none left, so one boss is available.
    sandbox.AddFault(
        {.match = "GET /raids/*",
         .body = R"([{"current_hp":9000000000,"end":"2999-01-01T00:00:00Z","is_private":true,"owner_id":"me"},
        {"current_hp":5,"end":"2001-01-01T00:00:00Z","owner_id":"me"}, {"current_hp":0,"end":"2999-01-01T00:00:00Z"}])"});
    const auto bosses = Await(RaidManager::GetMyBossesAsync());
    EXPECT_EQ(std::ranges::count_if(bosses, RaidManager::IsBossAvailable), 1);
    // Ownership alone is not enough: both records name the same owner, but the second is neither
    // private nor still running.
    EXPECT_TRUE(RaidManager::IsMyBoss(bosses[0], "me") && !RaidManager::IsMyBoss(bosses[1], "me"));
    // A point is given for each full thousand, so 2999 earns 2. Negative damage earns nothing
    // instead of taking points away.
    for (const auto& [damage, points] : {std::pair{999, 0}, {1000, 1}, {2999, 2}, {-5000, 0}})
        EXPECT_EQ(RaidManager::PointsForDamage(damage), points);

    sandbox.AddFault(
        {.match = "GET /specialdungeon/*", .body = R"({"highest_cleared_stage":2,"captured_character_ids":["wolf"]})"});
    const auto dungeon = Await(Dungeon::GetProgressAsync("e"));
    const std::vector<SpecialDungeonStage> stages{
        {.stage = 1, .points = 10}, {.stage = 2, .points = 20}, {.stage = 3, .points = 30}};
    // Without progress the first stage is open and the second is not.
    EXPECT_TRUE(Dungeon::IsStageUnlocked(nullptr, stages[0]) && !Dungeon::IsStageUnlocked(nullptr, stages[1]));
    // With stage 2 as the highest cleared, stage 3 is open but not yet cleared.
    EXPECT_TRUE(Dungeon::IsStageUnlocked(&dungeon, stages[2]) && !Dungeon::IsStageCleared(&dungeon, stages[2]));
    EXPECT_TRUE(Dungeon::HasCaptured(&dungeon, "wolf") && !Dungeon::HasCaptured(nullptr, "wolf"));
    // Adds the stages up to and including the given one: 10 + 20 = 30.
    EXPECT_EQ(Dungeon::PointsOnStages(stages, 2), 30);

    sandbox.AddFault({.match = "GET /worldbattle/*",
                      .body = R"({"highest_cleared_tier":1,"cleared_realms":[2],"claimed_rush_reward_ids":["r"]})"});
    const auto battle = Await(WorldBattle::GetProgressAsync("e"));
    // Tier 3 stays closed because tier 2, the one before it, is not cleared.
    EXPECT_TRUE(WorldBattle::IsTierCleared(&battle, {.tier = 1}) && !WorldBattle::IsTierUnlocked(&battle, {.tier = 3}));
    // Reward ids are compared with regard to case.
    EXPECT_TRUE(WorldBattle::HasClaimedRushReward(&battle, "r") && !WorldBattle::HasClaimedRushReward(&battle, "R"));
    EXPECT_EQ(WorldBattle::PointsOnTiers({{.tier = 1, .points = 4}, {.tier = 2, .points = 8}}, 1), 4);
    // Realms are not a ladder like tiers. The cleared ones are listed singly, so realm 2 counts
    // its 7 points although realm 1 is open.
    EXPECT_EQ(WorldBattle::PointsOnRealms({{.realm = 1, .points = 5}, {.realm = 2, .points = 7}}, &battle), 7);
}
} // namespace
} // namespace Vessalin
