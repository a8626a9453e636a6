#pragma once

#include "DataManager/Models/SkillData.h"
#include "Scenes/Battle/Replay/BattleReplayTreeBuilder.h"

namespace Vessalin
{
/// One tree of events, sorted so that the attack can be shown first and its consequences in a fixed order.
struct BattleExecutionGroup
{
    /// The tree's first attack.
    std::optional<BattleEvent> Root;
    /// The skill that `Root` names, if the game knows it.
    Ptr<const SkillData> Skill;
    /// The further attacks.
    std::vector<BattleEvent> Hits;
    std::vector<BattleEvent> Heals;
    std::vector<BattleEvent> Buffs;
    std::vector<BattleEvent> Debuffs;
    std::vector<BattleEvent> Afflictions;
    std::vector<BattleEvent> Deaths;
    std::vector<BattleEvent> Revives;
    std::vector<BattleEvent> Reactives;
    std::vector<BattleEvent> Others;
};

namespace BattleExecutionPlanner
{
BattleExecutionGroup Build(const BattleEventNode& root);
}

namespace BattleSkillPresentation
{
bool IsOneMovement(const Ptr<const SkillData>& skill);
}
} // namespace Vessalin
