/*
 * Carries the records of events: the event itself, raid bosses, special dungeon stages, and the
 * tiers, realms and rush rewards of a world battle. They hold data only and are linked by ids: the
 * parts of an event name it in `event_id`, and the progress records add a `user_id` to that.
 */
#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
NAMED_ENUM(VessalinEventType, RAID, PVP, WBT, SPD);

struct VessalinEvent
{
    std::string id;
    std::string name;
    std::string description;
    DateTime start_date;
    DateTime end_date;
    VessalinEventType event_type{};
    RECORD_FIELDS(id, name, description, start_date, end_date, event_type)
};

// Has no maximum health among its fields; it refers to a configuration through `boss_config_id`.
struct RaidBoss
{
    std::string id;
    std::string event_id;
    // 64 bits wide, like the `max_hp` of stages and tiers, so that values above 2,147,483,647 fit.
    std::int64_t current_hp = 0;
    bool defeated = false;
    DateTime last_updated;
    DateTime begin;
    DateTime end;
    bool is_private = false;
    std::string owner_id;
    std::string boss_config_id;
    RECORD_FIELDS(id, event_id, current_hp, defeated, last_updated, begin, end, is_private, owner_id, boss_config_id)
};

struct SpecialDungeonStage
{
    std::string id;
    std::string event_id;
    int stage = 0;
    bool is_boss = false;
    std::string character_data_id;
    std::int64_t max_hp = 0;
    int level = 0;
    int points = 0;
    float capture_chance = 0;
    RECORD_FIELDS(id, event_id, stage, is_boss, character_data_id, max_hp, level, points, capture_chance)
};

// Without an id of its own it does not satisfy `IModel`, so code constrained by that concept
// cannot take it.
struct UserSpecialDungeonProgress
{
    std::string event_id;
    std::string user_id;
    int highest_cleared_stage = 0;
    std::vector<std::string> captured_character_ids;
    RECORD_FIELDS(event_id, user_id, highest_cleared_stage, captured_character_ids)
};

struct WorldBattleTier
{
    std::string id;
    std::string event_id;
    int realm = 0;
    int tier = 0;
    bool is_boss = false;
    std::string character_data_id;
    std::int64_t max_hp = 0;
    int level = 0;
    int points = 0;
    RECORD_FIELDS(id, event_id, realm, tier, is_boss, character_data_id, max_hp, level, points)
};

// Covers a run of tiers, given by the first and the last, and has points of its own beside those
// of each tier.
struct WorldBattleRealm
{
    std::string id;
    std::string event_id;
    int realm = 0;
    int first_tier = 0;
    int last_tier = 0;
    int points = 0;
    RECORD_FIELDS(id, event_id, realm, first_tier, last_tier, points)
};

// Whether it was claimed shows in two places: in the flag here, and in the user's
// `claimed_rush_reward_ids`.
struct WorldBattleRushReward
{
    std::string id;
    std::string event_id;
    int tier = 0;
    // Fractional, so 1.5 stands for 90 minutes.
    float max_hours = 0;
    std::string item_data_id;
    int amount = 0;
    bool claimed = false;
    bool available = false;
    RECORD_FIELDS(id, event_id, tier, max_hours, item_data_id, amount, claimed, available)
};

struct UserWorldBattleProgress
{
    std::string event_id;
    std::string user_id;
    int highest_cleared_tier = 0;
    std::vector<int> cleared_realms;
    std::vector<std::string> claimed_rush_reward_ids;
    // Unset is kept apart from a real time, so test it before use.
    std::optional<DateTime> started_at;
    RECORD_FIELDS(event_id, user_id, highest_cleared_tier, cleared_realms, claimed_rush_reward_ids, started_at)
};

struct WorldBattleRushRewardGrant
{
    std::string item_id;
    int amount = 0;
    RECORD_FIELDS(item_id, amount)
};
} // namespace Vessalin
