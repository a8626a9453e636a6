/*
 * Sends the requests of raids, special dungeons and world battles, and answers questions about
 * their progress. The managers hold no state here: loads hand their records to the caller, who
 * passes them back to the checks and the point sums. Lists and progress fall back to default
 * values when a request brings nothing, while battle starts and publishing give null. The checks
 * take a missing progress as nothing cleared, captured or claimed.
 */
#include "DataManager/EventModes.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "Engine/Time.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
// Whole points only; see PointsForDamage.
constexpr int DamagePerPoint = 1000;

// Turns a null reply into the fallback, which is an empty list unless the caller gives another. A
// caller therefore cannot tell a failed load from an empty one. The fallback is taken by value, as
// it must last until the reply.
template <class T>
Task<T> OrElse(Task<Ptr<T>> request, T fallback = {})
{
    const auto reply = co_await SafeTask::Run(std::move(request));
    co_return reply ? std::move(*reply) : std::move(fallback);
}

template <class T>
Task<std::vector<T>> GetList(Endpoint endpoint)
{
    return OrElse(ApiClient::Instance()->GetAsync<std::vector<T>>(std::move(endpoint)));
}

// The fallback names its event, so even an empty progress can be matched to the event it was asked
// for.
template <class Progress>
Task<Progress> GetProgress(Endpoint endpoint, const std::string& eventId)
{
    return OrElse(ApiClient::Instance()->GetAsync<Progress>(std::move(endpoint)), Progress{.event_id = eventId});
}

// The brigade travels in the query and the body stays empty. Shared by all three modes, which
// differ only in the path.
Task<Ptr<Battle>> StartBattle(const Endpoint& endpoint, const std::string& brigadeId)
{
    return SafeTask::Run(ApiClient::Instance()->PostAsync<Battle>(endpoint.Query("brigade_id", brigadeId), nullptr));
}

// Adds the points of the records that `counts` accepts. The sum is wide and narrowed only at the
// end: two records of 2,000,000,000 make 4,000,000,000, more than a 32-bit int holds.
template <class T, class Counts>
int SumPoints(const std::vector<T>& records, Counts counts)
{
    long long points = 0;
    for (const auto& record : records)
        points += counts(record) ? record.points : 0;
    return Saturate(points);
}
} // namespace

Task<std::vector<RaidBoss>> RaidManager::GetPublicBossesAsync()
{
    return GetList<RaidBoss>("/raids/bosses/public");
}

Task<std::vector<RaidBoss>> RaidManager::GetMyBossesAsync()
{
    return GetList<RaidBoss>("/raids/bosses/my");
}

Task<Ptr<GenericResponse>> RaidManager::PublishBossAsync(const std::string& bossId)
{
    return SafeTask::Run(
        ApiClient::Instance()->PostAsync<GenericResponse>(Endpoint("/raids/bosses/{}/publish", bossId), nullptr));
}

Task<Ptr<Battle>> RaidManager::StartBossBattleAsync(const std::string& bossId, const std::string& brigadeId)
{
    return StartBattle(Endpoint("/raids/bosses/{}/start", bossId), brigadeId);
}

// All three must hold: not marked defeated, health left, and an end later than now. A boss that
// ends at this very moment is no longer available.
bool RaidManager::IsBossAvailable(const RaidBoss& boss)
{
    return !boss.defeated && boss.current_hp > 0 && boss.end > Time::UtcNow();
}

// A public boss is nobody's own here, even if its owner id matches.
bool RaidManager::IsMyBoss(const RaidBoss& boss, const std::string& userId)
{
    return boss.is_private && boss.owner_id == userId;
}

// The division drops the remainder: 2,500 damage gives 2 points and 999 gives none. Zero and
// negative damage give 0.
int RaidManager::PointsForDamage(std::int64_t damage)
{
    return damage > 0 ? Saturate(damage / DamagePerPoint) : 0;
}

Task<std::vector<SpecialDungeonStage>> SpecialDungeonManager::GetStagesAsync(const std::string& eventId)
{
    return GetList<SpecialDungeonStage>(Endpoint("/specialdungeon/{}/stages", eventId));
}

Task<UserSpecialDungeonProgress> SpecialDungeonManager::GetProgressAsync(const std::string& eventId)
{
    return GetProgress<UserSpecialDungeonProgress>(Endpoint("/specialdungeon/{}/progress", eventId), eventId);
}

// The stage number is part of the path. Whether the stage is unlocked is not checked here.
Task<Ptr<Battle>> SpecialDungeonManager::StartStageBattleAsync(const std::string& eventId, int stage,
                                                               const std::string& brigadeId)
{
    return StartBattle(Endpoint("/specialdungeon/{}/stages/{}/start", eventId, stage), brigadeId);
}

// One stage beyond the highest cleared is open: after stage 3, stage 4 is and stage 5 is not.
// Without progress that leaves stage 1. The sum is made as long long, since adding 1 to the
// largest int would overflow.
bool SpecialDungeonManager::IsStageUnlocked(const UserSpecialDungeonProgress* progress,
                                            const SpecialDungeonStage& stage)
{
    return stage.stage <= (progress ? progress->highest_cleared_stage : 0) + 1LL;
}

// Only the highest stage is recorded, so each one below it counts as cleared too.
bool SpecialDungeonManager::IsStageCleared(const UserSpecialDungeonProgress* progress, const SpecialDungeonStage& stage)
{
    return progress && progress->highest_cleared_stage >= stage.stage;
}

bool SpecialDungeonManager::HasCaptured(const UserSpecialDungeonProgress* progress, const std::string& characterDataId)
{
    return progress && std::ranges::count(progress->captured_character_ids, characterDataId) > 0;
}

// Takes a number instead of the progress, so it can be asked for any height. For stages 1 to 3
// worth 10, 20 and 30 points, a highest of 2 gives 30.
int SpecialDungeonManager::PointsOnStages(const std::vector<SpecialDungeonStage>& stages, int highestClearedStage)
{
    return SumPoints(stages, [&](const auto& stage) { return stage.stage <= highestClearedStage; });
}

Task<std::vector<WorldBattleTier>> WorldBattleManager::GetTiersAsync(const std::string& eventId)
{
    return GetList<WorldBattleTier>(Endpoint("/worldbattle/{}/tiers", eventId));
}

Task<std::vector<WorldBattleRealm>> WorldBattleManager::GetRealmsAsync(const std::string& eventId)
{
    return GetList<WorldBattleRealm>(Endpoint("/worldbattle/{}/realms", eventId));
}

Task<std::vector<WorldBattleRushReward>> WorldBattleManager::GetRushRewardsAsync(const std::string& eventId)
{
    return GetList<WorldBattleRushReward>(Endpoint("/worldbattle/{}/rushrewards", eventId));
}

Task<UserWorldBattleProgress> WorldBattleManager::GetProgressAsync(const std::string& eventId)
{
    return GetProgress<UserWorldBattleProgress>(Endpoint("/worldbattle/{}/progress", eventId), eventId);
}

Task<Ptr<Battle>> WorldBattleManager::StartTierBattleAsync(const std::string& eventId, int tier,
                                                           const std::string& brigadeId)
{
    return StartBattle(Endpoint("/worldbattle/{}/tiers/{}/start", eventId, tier), brigadeId);
}

// Yields what was granted. A claim that fails gives an empty list, just like one that grants
// nothing.
Task<std::vector<WorldBattleRushRewardGrant>> WorldBattleManager::ClaimRushRewardAsync(const std::string& eventId,
                                                                                       const std::string& rewardId)
{
    return OrElse(ApiClient::Instance()->PostAsync<std::vector<WorldBattleRushRewardGrant>>(
        Endpoint("/worldbattle/{}/rushrewards/{}/claim", eventId, rewardId), nullptr));
}

// Tiers open one after another, by the same rule as dungeon stages and with the same wide sum.
bool WorldBattleManager::IsTierUnlocked(const UserWorldBattleProgress* progress, const WorldBattleTier& tier)
{
    return tier.tier <= (progress ? progress->highest_cleared_tier : 0) + 1LL;
}

// Without progress no tier is cleared, not even one numbered 0.
bool WorldBattleManager::IsTierCleared(const UserWorldBattleProgress* progress, const WorldBattleTier& tier)
{
    return progress && progress->highest_cleared_tier >= tier.tier;
}

// Realms are listed one by one and have no order: clearing realm 3 says nothing of realm 2.
bool WorldBattleManager::IsRealmCleared(const UserWorldBattleProgress* progress, const WorldBattleRealm& realm)
{
    return progress && std::ranges::count(progress->cleared_realms, realm.realm) > 0;
}

bool WorldBattleManager::HasClaimedRushReward(const UserWorldBattleProgress* progress, const std::string& rushRewardId)
{
    return progress && std::ranges::count(progress->claimed_rush_reward_ids, rushRewardId) > 0;
}

// Counts each tier up to the given height, whatever the order of the list.
int WorldBattleManager::PointsOnTiers(const std::vector<WorldBattleTier>& tiers, int highestClearedTier)
{
    return SumPoints(tiers, [&](const auto& tier) { return tier.tier <= highestClearedTier; });
}

// Goes by the list of cleared realms, not by a height. Without progress the sum is 0.
int WorldBattleManager::PointsOnRealms(const std::vector<WorldBattleRealm>& realms,
                                       const UserWorldBattleProgress* progress)
{
    return SumPoints(realms, [&](const auto& realm) { return IsRealmCleared(progress, realm); });
}
} // namespace Vessalin
