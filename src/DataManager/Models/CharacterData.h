/*
 * Holds what is common to all characters of one type: rarity, base and maximum stats, place in the
 * evolution chain, and the auto-attack with its effects and targets. The records carry plain
 * values. Two static functions derive something from them: a level cap from a rarity, and a
 * readable sentence from an auto-attack.
 */
#pragma once

#include "DataManager/Models/Enums.h"
#include "Engine/Record.h"

namespace Vessalin
{
struct Stats
{
    int HP = 0;
    int ATK = 0;
    int DEF = 0;
    int WIS = 0;
    int AGI = 0;
    RECORD_FIELDS(HP, ATK, DEF, WIS, AGI)
};

struct SkillAsset
{
    std::string skill_name;
    RECORD_FIELDS(skill_name)
};

/// One effect of an auto-attack; its kinds are free texts.
struct Effect
{
    std::string stat;
    // A multiplier for damage, where 1 is the plain stat, but a fraction for a drain, where 0.25
    // means 25%.
    float value = 0;
    std::string effectType;
    std::string afflictionType;
    // A fraction; from 1 up the description treats the effect as certain.
    float chance = 1;
    // In turns; at 0 the description mentions no length.
    int duration = 0;
    RECORD_FIELDS(stat, value, effectType, afflictionType, chance, duration)
};

struct TargetCount
{
    int min = 0;
    // From 2 up the description says "up to" this many foes, and below that "one foe".
    int max = 0;
    RECORD_FIELDS(min, max)
};

struct Targets
{
    TargetCount count;
    RECORD_FIELDS(count)
};

struct AutoAttack
{
    std::vector<Effect> effects;
    std::string pattern;
    Targets targets;
    bool ignoresPosition = false;
    RECORD_FIELDS(effects, pattern, targets, ignoresPosition)
};

/// A character type.
struct CharacterData
{
    static int GetMaxLevelForRarity(Rarity rarity);
    static std::string AutoAttackToDescription(const AutoAttack& attack);

    std::string id;
    std::string name;
    Rarity rarity{};
    std::string growth_type;
    Stats base_stats;
    Stats max_stats;
    std::string character_sprite;
    std::vector<SkillAsset> skill_assets;
    std::string last_words;
    int worth = 0;
    std::string race;
    std::string gender;
    bool tradable = false;
    bool sacrificable = false;
    int evolution_stage = 0;
    int evolution_max_stage = 0;
    /// Empty at the end of the chain.
    std::string next_evolution_name;
    AutoAttack autoattack;
    bool mounted = false;
    bool is_blood_linked = false;
    std::string blood_linked_path;

    // Spelled out because three keys, `characterName`, `growthType` and `nextEvolution`, differ
    // from the names of their members.
    void Fields(auto& map)
    {
        map("id", id);
        map("characterName", name);
        map("rarity", rarity);
        map("growthType", growth_type);
        MAP_FIELDS(map, base_stats, max_stats, character_sprite, skill_assets, last_words, worth, race, gender,
                   tradable, sacrificable, evolution_stage, evolution_max_stage);
        map("nextEvolution", next_evolution_name);
        MAP_FIELDS(map, autoattack, mounted, is_blood_linked, blood_linked_path);
    }
};
} // namespace Vessalin
