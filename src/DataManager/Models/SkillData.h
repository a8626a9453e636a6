/*
 * Describes a skill: its type and group, its chance to trigger, whom it reaches and what it does.
 * The enums name the choices, small records group the chance, the targets and the effects, and the
 * skill record ties them together. The one computation derives the chance at a given level from
 * the chances at both ends of the level range.
 */
#pragma once

#include "DataManager/Models/Enums.h"
#include "Engine/Record.h"

namespace Vessalin
{
NAMED_ENUM(SkillType, Active, Opening, Reactive, UponDeath);
NAMED_ENUM(SkillGroup, Absorb, Affliction, Attack, AttackAbsorb, AttackAffliction, AttackDebuff, Buff, CoopAttack,
           Counter, CounterAffliction, CounterDebuff, CounterDrain, DeathAttack, Debuff, DebuffAffliction, Dispell,
           Drain, Evade, FocusAttack, Healing, Protect, ProtectCounter, Random, Reflect, Revive, Steal, Suicide,
           Survive, Swap);
NAMED_ENUM(SkillPattern, SingleTarget, MultiTarget, AoE, Sweeping, Fork);
NAMED_ENUM(SkillScope, Foes, Allies, Self, All, Trigger);
NAMED_ENUM(SkillPosition, Front, Middle, Back, All, Self, SelfAndAdjacent, Adjacent);
NAMED_ENUM(SkillEffectType, Buff, Debuff, Affliction, Heal, Revive, Damage, Dispel, Reflect, Drain, Absorb, Swap, Steal,
           Survive, Ward, Evade, TriggerRate, Random);
NAMED_ENUM(DispelType, Buffs, Debuffs, All);

/// The trigger chance at level 1 and at level 20.
struct SkillProbability
{
    float min = 0;
    float max = 0;
    RECORD_FIELDS(min, max)
};

struct SkillTargetCount
{
    int min = 0;
    int max = 0;
    RECORD_FIELDS(min, max)
};

struct SkillTarget
{
    SkillTargetCount count;
    SkillScope scope{};
    SkillPosition position{};
    bool include_self = false;
    bool random = false;
    RECORD_FIELDS(count, scope, position, include_self, random)
};

// The optional members tell missing data from a real first value: a value-initialized stat would
// read as `ATK`, and a missing number as 0.
struct SkillEffect
{
    SkillEffectType skilleffecttype{};
    std::optional<StatType> stat;
    std::optional<float> value;
    std::optional<StatType> sourceStat;
    std::optional<bool> flat;
    std::optional<int> duration;
    // Starts at 0, unlike the chance of an auto-attack's effect, which starts at 1.
    float chance = 0;
    std::optional<DispelType> dispelType;
    std::optional<AfflictionType> afflictionType;
    std::string specialeffect;
    RECORD_FIELDS(skilleffecttype, stat, value, sourceStat, flat, duration, chance, dispelType, afflictionType,
                  specialeffect)
};

struct SkillData
{
    // Sets the slope of the interpolation below, so changing it shifts the chance at every level
    // except 1.
    static constexpr int TopLevel = 20;

    /// Linear from level 1 to the top level, and not clamped.
    float CalculateChanceAtLevel(int level) const
    {
        // With a chance from 0.20 to 0.58, level 10 lies 9/19 of the way and gives 0.38, while
        // level 21 overshoots to 0.60. The cast comes first because an integer division would drop
        // the fraction.
        const float progress = (static_cast<float>(level) - 1) / (TopLevel - 1);
        return skillProbability.min + progress * (skillProbability.max - skillProbability.min);
    }

    std::string id;
    std::string skill_name;
    std::string description;
    SkillType skillType{};
    SkillGroup skillGroup{};
    std::optional<SkillPattern> skillPattern;
    bool sacrificable = false;
    bool ignores_skill_position = false;
    SkillProbability skillProbability;
    SkillTarget skillTargets;
    std::vector<SkillEffect> skillEffects;
    RECORD_FIELDS(id, skill_name, description, skillType, skillGroup, skillPattern, sacrificable,
                  ignores_skill_position, skillProbability, skillTargets, skillEffects)
};
} // namespace Vessalin
