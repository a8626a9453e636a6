// How the playback shows a group that has an attack.

#include "DataManager/StaticDataManager.h"
#include "Scenes/Battle/Replay/BattleReplayManager.h"
#include "Scenes/Battle/Replay/BattleTiming.h"
#include "Scenes/Battle/Units/BattleUnitView.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
// Looks the skill up by the hit's own name, not the group's. One damage effect based on WIS is
// enough; a basic attack or an unknown skill gives false.
bool IsWisAttack(const BattleEvent& attack)
{
    const auto name = attack.NamedSkill();
    const auto skill = name ? StaticDataManager::Instance()->GetSkill(*name) : nullptr;
    return skill && std::ranges::any_of(skill->skillEffects, [](const SkillEffect& effect) {
               return effect.skilleffecttype == SkillEffectType::Damage && effect.sourceStat == StatType::WIS;
           });
}

// No skill, or a skill without a pattern, counts as a single target.
SkillPattern PatternOf(const Ptr<const SkillData>& skill)
{
    return (skill ? skill->skillPattern : std::nullopt).value_or(SkillPattern::SingleTarget);
}
} // namespace

// Shows the attack, then effects, reactions, deaths, other events and revives, each step awaited
// before the next. Deaths precede revives, so a target with both is revived last.
Task<> BattleReplayManager::ExecuteAttackGroup(BattleExecutionGroup group)
{
    const auto& attack = *group.Root;
    const auto attacker = GetUnit(attack.ActorId);
    // Without a tile for the attacker the whole group is skipped, consequences included.
    if (!attacker)
        co_return;
    if (group.Skill)
        AnnounceNamedSkill(attack);

    // The root goes in front of the further attacks, so the list has at least one entry;
    // ExecuteAreaHits relies on that when it picks a hit by index.
    auto hits = group.Hits;
    hits.insert(hits.begin(), attack);
    const auto pattern = PatternOf(group.Skill);
    if (pattern == SkillPattern::AoE || pattern == SkillPattern::Sweeping)
        co_await ExecuteAreaHits(attacker, hits);
    else if (pattern == SkillPattern::MultiTarget || pattern == SkillPattern::Fork)
        co_await ExecuteSequentialHits(attacker, hits);
    else
        co_await ExecuteSingleHit(attacker, attack);

    co_await ExecuteEffects(group);
    co_await PlayEvents(group.Reactives);
    for (const auto& death : group.Deaths)
        if (const auto target = GetUnit(death.TargetId))
            co_await target->PlayDeath();
    co_await PlayEvents(group.Others);
    for (const auto& revive : group.Revives)
        if (const auto target = GetUnit(revive.TargetId))
            co_await target->PlayRevive(revive.Value);
    co_await Pause(BattleTiming::SkillImpact);
}

Task<> BattleReplayManager::ExecuteSingleHit(Unit attacker, BattleEvent hit)
{
    co_await Strike(attacker, hit);
    co_await ShowDamage(hit);
}

Task<> BattleReplayManager::ExecuteSequentialHits(Unit attacker, Events hits)
{
    for (const auto& hit : hits)
    {
        // Checked before striking, so a hit without a target tile costs no pause either.
        if (!GetUnit(hit.TargetId))
            continue;
        co_await ExecuteSingleHit(attacker, hit);
        co_await Pause(BattleTiming::BetweenHits);
    }
}

Task<> BattleReplayManager::ExecuteAreaHits(Unit attacker, Events hits)
{
    // One movement towards the middle hit's target stands for all of them: index 2 of five hits,
    // index 1 of two.
    co_await Strike(attacker, hits[hits.size() / 2]);

    // The damage on all targets is shown at the same time, and the group goes on once the last of
    // them is done.
    std::vector<Task<>> together;
    for (const auto& hit : hits)
        together.push_back(ShowDamage(hit));
    co_await WhenAll(std::move(together));
}

/// The movement towards the hit's target, made by the hit's own actor if that has a tile.
Task<> BattleReplayManager::Strike(Unit attacker, BattleEvent hit)
{
    const auto target = GetUnit(hit.TargetId);
    if (!target)
        co_return;
    const auto actor = GetUnit(hit.ActorId);
    const auto mover = actor ? actor : attacker;
    // PlayAttack gets milliseconds already divided by the speed, while Pause takes the base value
    // and adjusts it itself.
    co_await mover->PlayAttack(target, BattleTiming::Adjust(BattleTiming::SkillWindup), IsWisAttack(hit));
    co_await Pause(BattleTiming::SkillImpact);
}

Task<> BattleReplayManager::ShowDamage(const BattleEvent& hit) const
{
    const auto target = GetUnit(hit.TargetId);
    // A value of 0 or less shows no hit; the empty task gives the caller something to await.
    return target && hit.Value > 0 ? target->PlayHit(hit.Value) : Task<>();
}

Task<> BattleReplayManager::ExecuteEffects(BattleExecutionGroup group)
{
    // Buffs come before debuffs. An event without a stat is passed over, and a stat can only come
    // from a set Modifier, so reading its amount needs no check of its own.
    for (const auto* modifiers : {&group.Buffs, &group.Debuffs})
        for (const auto& event : *modifiers)
            if (const auto target = GetUnit(event.TargetId); target && event.ModifiedStat())
                co_await target->PlayBuff(*event.ModifiedStat(), event.Modifier->amount);
    for (const auto& event : group.Afflictions)
        if (const auto target = GetUnit(event.TargetId); target && event.AfflictionKind())
            co_await target->PlayAffliction(*event.AfflictionKind());
    for (const auto& event : group.Heals)
        if (const auto target = GetUnit(event.TargetId))
            co_await target->PlayHeal(event.Value);
}
} // namespace Vessalin
