// The events that take more than one step to show. Each handler is given the tile of its subject.

#include "Engine/Strings.h"
#include "Scenes/Battle/Replay/BattleReplayManager.h"
#include "Scenes/Battle/Replay/BattleTiming.h"
#include "Scenes/Battle/Units/BattlePalette.h"
#include "Scenes/Battle/Units/BattleUnitView.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
// Multiplies in 64 bits so that a large HP value cannot overflow, then rounds halves to the even
// number: 25% of 130 is 32.5 and gives 32, 25% of 150 is 37.5 and gives 38.
int PercentOf(int whole, int percent)
{
    return RoundHalfEven(static_cast<float>(static_cast<long long>(whole) * percent) / 100);
}
} // namespace

// The coroutines here take unit and event by value, because a reference could dangle once the
// caller goes on after the first co_await. The actor finishes before the target starts; without a
// target the event ends there.
Task<> BattleReplayManager::PlaySwap(Unit actor, BattleEvent event)
{
    AnnounceNamedSkill(event);
    co_await actor->PlaySwap();
    if (const auto target = GetUnit(event.TargetId))
        co_await target->PlaySwap();
}

Task<> BattleReplayManager::PlaySteal(Unit actor, BattleEvent event)
{
    const auto stat = event.ModifiedStat();
    // Leaves before the banner, so a theft without a stat shows nothing at all.
    if (!stat)
        co_return;
    AnnounceNamedSkill(event);
    // Relies on ModifiedStat giving a stat only when Modifier is set.
    co_await actor->PlayBuff(*stat, event.Modifier->amount);
    if (const auto target = GetUnit(event.TargetId))
    {
        // The icon goes without a text of its own, since PlayStolen supplies one.
        target->RemoveBuffIcon(*stat);
        co_await target->PlayStolen();
    }
}

Task<> BattleReplayManager::PlayAbsorb(Unit actor, BattleEvent event)
{
    AnnounceNamedSkill(event);
    co_await actor->PlayAbsorb();
    if (const auto target = GetUnit(event.TargetId))
        co_await target->PlayStatLost();
}

Task<> BattleReplayManager::PlayProtect(Unit protector, BattleEvent event)
{
    AnnounceNamedSkill(event);
    co_await protector->PlayProtect();
    // A protector that took no damage gets no hit, which would otherwise float a "0".
    if (event.Value > 0)
        co_await protector->PlayHit(event.Value);
}

Task<> BattleReplayManager::PlayConfusedAttack(Unit actor, BattleEvent event)
{
    AnnounceNamedSkill(event);
    const auto target = GetUnit(event.TargetId);
    if (!target)
        co_return;
    // `false` selects the lunge. The damage appears once the actor is back in its place.
    co_await actor->PlayAttack(target, BattleTiming::Adjust(BattleTiming::SkillWindup), false);
    co_await ShowDamage(event);
    co_await actor->PlayConfused();
}

// Both sides use the full event value. With 30, a target at 12 HP drops to 0 and the actor is
// still healed by 30, up to its maximum.
Task<> BattleReplayManager::PlayDrain(Unit target, BattleEvent event)
{
    AnnounceNamedSkill(event);
    co_await target->PlayDrain(event.Value);
    if (const auto actor = GetUnit(event.ActorId))
        co_await actor->PlayHeal(event.Value);
}

Task<> BattleReplayManager::PlayDeath(Unit target)
{
    co_await target->PlayDeath();
    co_await Pause(BattleTiming::Death);
}

// The amount is a percentage for ReviveOnDeath but plain HP for Survive. With 130 maximum HP, 25
// revives with 32, and a Survive amount of 200 is cut to 130. Neither shows the skill banner.
Task<> BattleReplayManager::PlaySpecialEffect(const Unit& target, const BattleEvent& event) const
{
    const auto effect = event.Modifier ? *event.Modifier : BattleModifierRaw();
    if (effect.specialeffect == "ReviveOnDeath")
        return target->PlayRevive(std::max(0, PercentOf(target->GetMaxHP(), effect.amount)));
    if (effect.specialeffect == "Survive")
        return target->PlaySurvive(std::max(0, std::min(effect.amount, target->GetMaxHP())));
    AnnounceNamedSkill(event);
    return target->PlaySpecialEffect();
}

// A stat takes precedence over a named special effect. With neither, the banner is all that shows.
Task<> BattleReplayManager::PlayBuff(const Unit& target, const BattleEvent& event) const
{
    AnnounceAnySkill(event);
    if (const auto stat = event.ModifiedStat())
        return target->PlayBuff(*stat, event.Modifier->amount);
    if (event.Modifier && !Strings::IsBlank(event.Modifier->specialeffect))
        return target->PlaySpecialBuff(event.Modifier->specialeffect);
    return {};
}

Task<> BattleReplayManager::PlayWard(const Unit& target, const BattleEvent& event) const
{
    AnnounceAnySkill(event);
    if (event.Ward)
        return target->PlayWard(event.Ward->is_physical);
    Log::Warning("[Replay] WARD_ADDED event {} has no ward payload; skipping icon", event.Id);
    return {};
}

// An affliction that is present but yields no kind is skipped silently; the warning is for a
// missing payload.
Task<> BattleReplayManager::PlayAffliction(const Unit& target, const BattleEvent& event) const
{
    if (const auto kind = event.AfflictionKind())
        return target->PlayAffliction(*kind);
    if (!event.Affliction)
        Log::Warning("[Replay] AFFLICTION_ADDED event {} has no affliction payload; skipping icon", event.Id);
    return {};
}

// An unknown kind still deals its damage, in red.
Task<> BattleReplayManager::PlayAfflictionTick(const Unit& target, const BattleEvent& event) const
{
    if (event.Value <= 0)
        return {};
    const auto kind = event.AfflictionKind();
    return target->PlayStatusDamage(event.Value, kind ? BattleUnitView::GetAfflictionColor(*kind) : BattlePalette::Red);
}

// The banner waits for the stat check, unlike in PlayBuff, so removing a buff without a stat shows
// nothing.
void BattleReplayManager::PlayRemoveBuff(BattleUnitView& target, const BattleEvent& event) const
{
    if (const auto stat = event.ModifiedStat())
    {
        AnnounceAnySkill(event);
        target.PlayRemoveBuff(*stat);
    }
}

void BattleReplayManager::PlayRemoveWard(BattleUnitView& target, const BattleEvent& event) const
{
    AnnounceAnySkill(event);
    if (event.Ward)
        target.PlayRemoveWard(event.Ward->is_physical);
    else
        target.PlayRemoveWard();
}
} // namespace Vessalin
