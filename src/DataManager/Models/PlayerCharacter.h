#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
struct CurrentStats
{
    int HP = 0;
    int ATK = 0;
    int DEF = 0;
    int WIS = 0;
    int AGI = 0;
    /// Carried between the battles of a campaign.
    int currentHP = 0;
    RECORD_FIELDS(HP, ATK, DEF, WIS, AGI, currentHP)
};

struct PlayerSkill
{
    std::string id;
    std::string skillData_id;
    std::string playerCharacter_id;
    int level = 0;
    int experience = 0;
    int xp_to_next_level = 0;
    RECORD_FIELDS(id, skillData_id, playerCharacter_id, level, experience, xp_to_next_level)
};

/// A character that a player owns.
struct PlayerCharacter
{
    std::string id;
    std::string owner_id;
    std::string character_data_id;
    int level = 0;
    int experience = 0;
    int xp_to_next_level = 0;
    /// Null when a reply leaves the figures out, so that the cache does not turn that into figures of 0.
    std::optional<CurrentStats> current_stats;
    std::vector<PlayerSkill> playerSkills;
    int cached_strength = 0;
    int hp_crystals = 0;
    int atk_crystals = 0;
    int def_crystals = 0;
    int wis_crystals = 0;
    int agi_crystals = 0;
    const CurrentStats& Stats() const { return OrEmpty(current_stats); }
    /// The health carried between battles; a character without figures carries none.
    void SetCurrentHP(int hp)
    {
        if (current_stats)
            current_stats->currentHP = hp;
    }
    void Heal() { SetCurrentHP(Stats().HP); }

    RECORD_FIELDS(id, owner_id, character_data_id, level, experience, xp_to_next_level, current_stats, playerSkills,
                  cached_strength, hp_crystals, atk_crystals, def_crystals, wis_crystals, agi_crystals)
};
} // namespace Vessalin
