#pragma once

#include "DataManager/Models/Enums.h"
#include "Engine/Record.h"

namespace Vessalin
{
NAMED_ENUM(BattleType, Campaign, Tournament, Event, Friendly);
NAMED_ENUM(BattleActionType, BattleStart, RoundStart, RewardXp, BattleEnd, FocusAttack, Steal, Swap, UponDeath,
           Reactive, SpecialEffect, Absorb, Death, NormalAttack, SkillAttack, AllOutBattle, CoopAttack, BuffAdded,
           DebuffAdded, AfflictionAdded, AfflictionEffect, Heal, Revive, ConfusedAttack, ConfusedDebuff, Drain, Dispel,
           React, Protect, AfflictionRemoved, BuffRemoved, DebuffRemoved, WardAdded, WardRemoved, AfflictionTick, Evade,
           Random, Reflect);

/// A buff or a debuff.
struct BattleModifierRaw
{
    /// Unset for a special effect.
    std::optional<StatType> type;
    /// The signed change of the stat; a percentage of HP for "ReviveOnDeath"; the HP kept for "Survive".
    int amount = 0;
    int duration = 0;
    std::string specialeffect;
    RECORD_FIELDS(type, amount, duration, specialeffect)
};

struct Ward
{
    bool is_physical = false;
    RECORD_FIELDS(is_physical)
};

struct Affliction
{
    std::optional<AfflictionType> type;
    RECORD_FIELDS(type)
};

/// One step of a battle. Short keys keep the log small.
struct BattleLogRaw
{
    int id = 0;
    /// The entry that directly caused this one.
    int p = 0;
    /// The entry that started the chain.
    int r = 0;
    /// The character that acts.
    std::string a;
    /// A `BattleActionType`, or a kind that this client does not know.
    int t = 0;
    /// The character acted upon.
    std::string tg;
    std::optional<std::string> skill;
    int amount = 0;
    Ptr<const BattleModifierRaw> debuff;
    Ptr<const BattleModifierRaw> buff;
    Ptr<const Affliction> affliction;
    Ptr<const Ward> ward;
    int xp = 0;
    int round = 0;
    bool is_winner = false;
    RECORD_FIELDS(id, p, r, a, t, tg, skill, amount, debuff, buff, affliction, ward, xp, round, is_winner)
};

struct BattleSlotSnapshot
{
    float x = 0;
    float y = 0;
    std::string row;
    bool alive = false;
    int slot_index = 0;
    std::string character_id;
    std::string characterData_id;
    RECORD_FIELDS(x, y, row, alive, slot_index, character_id, characterData_id)
};

struct BattleSideSnapshot
{
    std::string side;
    std::string brigade_id;
    std::vector<BattleSlotSnapshot> slots;
    RECORD_FIELDS(side, brigade_id, slots)
};

/// Both formations at one moment.
struct BattleSnapshot
{
    BattleSideSnapshot player;
    BattleSideSnapshot enemy;
    RECORD_FIELDS(player, enemy)
};

/// A battle that the backend has computed.
struct Battle
{
    std::string id;
    bool player_is_winner = false;
    int rounds = 0;
    int experience = 0;
    BattleType battle_type{};
    std::vector<BattleLogRaw> battlelog;
    std::optional<BattleSnapshot> initial_state;
    std::optional<BattleSnapshot> end_state;
    std::string event_id;
    std::optional<int> event_points;
    std::optional<int> opponent_toughness;
    std::optional<int> current_streak;
    RECORD_FIELDS(id, player_is_winner, rounds, experience, battle_type, battlelog, initial_state, end_state, event_id,
                  event_points, opponent_toughness, current_streak)
};

/// A battle's header: who meets, and whether they have fought yet.
struct BattleDto
{
    std::string id;
    BattleType battle_type{};
    std::string player_brigade_id;
    std::string enemy_brigade_id;
    bool started = false;
    bool is_finished = false;
    RECORD_FIELDS(id, battle_type, player_brigade_id, enemy_brigade_id, started, is_finished)
};
} // namespace Vessalin
