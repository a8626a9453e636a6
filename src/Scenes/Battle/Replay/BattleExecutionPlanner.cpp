/*
 * Flattens a tree of events into the buckets of one BattleExecutionGroup and looks up the skill of
 * its attack. Build collects first and resolves the skill afterwards, because the lookup needs the
 * Root that collecting has found.
 */
#include "Scenes/Battle/Replay/BattleExecutionPlanner.h"

#include "DataManager/StaticDataManager.h"

namespace Vessalin
{
namespace
{
void AddEvent(const BattleEvent& event, BattleExecutionGroup& group)
{
    switch (event.ActionType)
    {
        using enum BattleActionType;
    case NormalAttack:
    case SkillAttack:
    case CoopAttack:
        // The first attack met becomes Root and later ones go to Hits, so three attacks give one
        // Root and two Hits.
        if (group.Root)
            return group.Hits.push_back(event);
        group.Root = event;
        return;
    case UponDeath:
    case Reactive:
        return group.Reactives.push_back(event);
    case Death:
        return group.Deaths.push_back(event);
    case BuffAdded:
        return group.Buffs.push_back(event);
    case DebuffAdded:
        return group.Debuffs.push_back(event);
    case AfflictionAdded:
        return group.Afflictions.push_back(event);
    case Heal:
        return group.Heals.push_back(event);
    case Revive:
        return group.Revives.push_back(event);
    default:
        return group.Others.push_back(event);
    }
}

void Collect(const BattleEventNode& node, BattleExecutionGroup& group)
{
    // The node's own event is added before its children, so an attack at the top of the tree
    // becomes the Root.
    if (node.Event)
        AddEvent(*node.Event, group);
    for (const auto& child : node.Children)
        Collect(child, group);
}

void ResolveSkill(BattleExecutionGroup& group)
{
    // A basic attack, or a group without an attack, has no name to look up, so Skill stays null.
    const auto name = group.Root ? group.Root->NamedSkill() : std::nullopt;
    const auto tables = StaticDataManager::Instance();
    if (!name || !tables)
        return;

    group.Skill = tables->GetSkill(*name);
    if (!group.Skill)
        return Log::Warning("[Replay] SkillData not found: {}", *name);

    const auto pattern = group.Skill->skillPattern;
    Log::Info("[Replay] Skill={} Pattern={} OneMovement={}", *name, pattern ? ToString(*pattern) : "",
              BattleSkillPresentation::IsOneMovement(group.Skill) ? "True" : "False");
}
} // namespace

BattleExecutionGroup BattleExecutionPlanner::Build(const BattleEventNode& root)
{
    BattleExecutionGroup group;
    Collect(root, group);
    ResolveSkill(group);
    return group;
}

bool BattleSkillPresentation::IsOneMovement(const Ptr<const SkillData>& skill)
{
    // Without a skill, or with a skill that has no pattern, the answer is true; MultiTarget alone
    // gives false.
    return !skill || skill->skillPattern != SkillPattern::MultiTarget;
}
} // namespace Vessalin
