#pragma once

#include "DataManager/Models/Battle.h"

namespace Vessalin
{
/// One step of a replay. Actor and target are ids of player characters, of either side.
struct BattleEvent
{
    /// The skill's name, unless there is none or it is the basic attack.
    std::optional<std::string> NamedSkill() const;
    /// The stat that a buff or debuff changes; a special effect has none.
    std::optional<StatType> ModifiedStat() const { return Modifier ? Modifier->type : std::nullopt; }
    std::optional<AfflictionType> AfflictionKind() const { return Affliction ? Affliction->type : std::nullopt; }

    int Id = 0;
    int RootId = 0;
    int ParentId = 0;
    BattleActionType ActionType{};
    std::string ActorId;
    std::string TargetId;
    std::optional<std::string> Skill;
    int Value = 0;
    Ptr<const BattleModifierRaw> Modifier;
    Ptr<const Vessalin::Affliction> Affliction;
    Ptr<const Vessalin::Ward> Ward;
    int XP = 0;
    int Round = 0;
};

struct BattleReplay
{
    std::optional<BattleSnapshot> InitialState;
    std::optional<BattleSnapshot> EndState;
    /// In log order.
    std::vector<BattleEvent> Events;
    bool player_is_winner = false;
    BattleType battle_type{};
};
} // namespace Vessalin
