/*
 * Declares free functions for three event modes, split in each namespace into requests that return
 * a Task and plain synchronous rules. The rules work on records passed in by the caller, so tiers
 * or stages and the progress have to be fetched before they can be combined. The requests that
 * start a battle take a brigade id and yield the whole Battle record, log included, rather than a
 * handle to one.
 */
#pragma once

#include "DataManager/Models/Battle.h"
#include "DataManager/Models/Events.h"
#include "DataManager/Models/GenericResponse.h"
#include "Engine/Task.h"

// The clients of the three event modes. A failure shows the banner and yields an empty list, a fresh progress,
// or null. Where a rule takes a progress, that may be null.

namespace Vessalin::RaidManager
{
// A failed request and a reply without bosses both give an empty list, so the result alone does
// not tell them apart.
Task<std::vector<RaidBoss>> GetPublicBossesAsync();
Task<std::vector<RaidBoss>> GetMyBossesAsync();
Task<Ptr<GenericResponse>> PublishBossAsync(const std::string& bossId);
Task<Ptr<Battle>> StartBossBattleAsync(const std::string& bossId, const std::string& brigadeId);

bool IsBossAvailable(const RaidBoss& boss);
bool IsMyBoss(const RaidBoss& boss, const std::string& userId);
// Damage is 64 bits wide but the points are an int, so the result has to fit the narrower type.
int PointsForDamage(std::int64_t damage);
} // namespace Vessalin::RaidManager

namespace Vessalin::SpecialDungeonManager
{
Task<std::vector<SpecialDungeonStage>> GetStagesAsync(const std::string& eventId);
Task<UserSpecialDungeonProgress> GetProgressAsync(const std::string& eventId);
Task<Ptr<Battle>> StartStageBattleAsync(const std::string& eventId, int stage, const std::string& brigadeId);

bool IsStageUnlocked(const UserSpecialDungeonProgress* progress, const SpecialDungeonStage& stage);
bool IsStageCleared(const UserSpecialDungeonProgress* progress, const SpecialDungeonStage& stage);
bool HasCaptured(const UserSpecialDungeonProgress* progress, const std::string& characterDataId);
// Takes the bare number instead of a progress, so a caller whose progress is null must settle on a
// number first.
int PointsOnStages(const std::vector<SpecialDungeonStage>& stages, int highestClearedStage);
} // namespace Vessalin::SpecialDungeonManager

namespace Vessalin::WorldBattleManager
{
Task<std::vector<WorldBattleTier>> GetTiersAsync(const std::string& eventId);
Task<std::vector<WorldBattleRealm>> GetRealmsAsync(const std::string& eventId);
Task<std::vector<WorldBattleRushReward>> GetRushRewardsAsync(const std::string& eventId);
Task<UserWorldBattleProgress> GetProgressAsync(const std::string& eventId);
Task<Ptr<Battle>> StartTierBattleAsync(const std::string& eventId, int tier, const std::string& brigadeId);
// An empty list may also mean that the claim failed.
Task<std::vector<WorldBattleRushRewardGrant>> ClaimRushRewardAsync(const std::string& eventId,
                                                                   const std::string& rewardId);

bool IsTierUnlocked(const UserWorldBattleProgress* progress, const WorldBattleTier& tier);
bool IsTierCleared(const UserWorldBattleProgress* progress, const WorldBattleTier& tier);
bool IsRealmCleared(const UserWorldBattleProgress* progress, const WorldBattleRealm& realm);
bool HasClaimedRushReward(const UserWorldBattleProgress* progress, const std::string& rushRewardId);
int PointsOnTiers(const std::vector<WorldBattleTier>& tiers, int highestClearedTier);
// Takes the whole progress, where PointsOnTiers takes one highest number.
int PointsOnRealms(const std::vector<WorldBattleRealm>& realms, const UserWorldBattleProgress* progress);
} // namespace Vessalin::WorldBattleManager
