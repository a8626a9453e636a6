// How the playback shows one event on its own: which handler takes which kind.

#include "DataManager/AudioManager.h"
#include "Scenes/Battle/Banners/MessageBannerManager.h"
#include "Scenes/Battle/Banners/SkillBanner.h"
#include "Scenes/Battle/Replay/BattleReplayManager.h"
#include "Scenes/Battle/Replay/BattleTiming.h"
#include "Scenes/Battle/Units/BattleUnitView.h"

namespace Vessalin
{
// Picks a handler and returns its task without being a coroutine itself. The event reference is
// read during this call alone: the handlers that suspend and need the event take their own copy.
Task<> BattleReplayManager::PlayEvent(const BattleEvent& event)
{
    switch (event.ActionType)
    {
        using enum BattleActionType;
    case BattleStart:
        return Pause(BattleTiming::BattleStart);
    case RoundStart:
        return Pause(BattleTiming::RoundStart);
    case BattleEnd:
        return PlayBattleEnd();
    case AllOutBattle:
        return PlayAllOutBattle();
    case NormalAttack:
    case SkillAttack:
    case CoopAttack:
        Log::Warning("[Replay] Standalone attack event reached PlayEvent: {}", event.Id);
        return {};
    // Every other kind is about either its actor or its target, so only one of the two shows anything.
    default:
        // No kind has a case in both switches, so one side returns an empty task and the wait
        // lasts as long as the other. A Heal, for example, gives nothing from PlayByActor and the
        // healing animation from PlayOnTarget. Keep the switches disjoint, because C++ does not
        // fix which argument is evaluated first.
        return WhenAll(PlayByActor(GetUnit(event.ActorId), event), PlayOnTarget(GetUnit(event.TargetId), event));
    }
}

Task<> BattleReplayManager::PlayByActor(const Unit& actor, const BattleEvent& event)
{
    if (!actor)
        return {};
    // Puts up the banner before the tile's effect starts, then passes the actor on so that the
    // call can be chained.
    const auto announced = [&] {
        AnnounceNamedSkill(event);
        return actor;
    };

    switch (event.ActionType)
    {
        using enum BattleActionType;
    case RewardXp:
        return actor->PlayXpReward(event.XP);
    case AfflictionEffect:
        return actor->PlayMiss();
    case FocusAttack:
        return announced()->PlayFocusCharge();
    case UponDeath:
        return announced()->PlayUponDeath();
    case Reactive:
    case React:
        return announced()->PlayReactive();
    case Evade:
        return announced()->PlayEvade();
    case Random:
        return announced()->PlayRandom();
    case Reflect:
        return announced()->PlayReflect();
    case Swap:
        // From here on the handlers announce the skill themselves; going through `announced` would
        // show the banner twice.
        return PlaySwap(actor, event);
    case Steal:
        return PlaySteal(actor, event);
    case Absorb:
        return PlayAbsorb(actor, event);
    case Protect:
        return PlayProtect(actor, event);
    case ConfusedAttack:
        return PlayConfusedAttack(actor, event);
    default:
        return {};
    }
}

// A target that cannot be found gives an empty task, as a missing actor does in PlayByActor, so
// the other half still plays.
Task<> BattleReplayManager::PlayOnTarget(const Unit& target, const BattleEvent& event)
{
    if (!target)
        return {};

    switch (event.ActionType)
    {
        using enum BattleActionType;
    case Death:
        return PlayDeath(target);
    case SpecialEffect:
        return PlaySpecialEffect(target, event);
    case Drain:
        return PlayDrain(target, event);
    case BuffAdded:
    case DebuffAdded:
    case ConfusedDebuff:
        return PlayBuff(target, event);
    case WardAdded:
        return PlayWard(target, event);
    case AfflictionAdded:
        return PlayAffliction(target, event);
    case AfflictionTick:
        return PlayAfflictionTick(target, event);
    case Dispel:
        AnnounceNamedSkill(event);
        return target->PlayDispel();
    case Heal:
        AnnounceAnySkill(event);
        return target->PlayHeal(event.Value);

    // The playback does not wait for these.
    case Revive:
        // The task is dropped here, whereas PlaySpecialEffect returns the one it gets from
        // PlayRevive, so a revival by ReviveOnDeath does hold up the playback.
        target->PlayRevive(event.Value);
        break;
    case AfflictionRemoved:
        target->PlayRemoveAffliction();
        break;
    case BuffRemoved:
    case DebuffRemoved:
        PlayRemoveBuff(*target, event);
        break;
    case WardRemoved:
        PlayRemoveWard(*target, event);
        break;
    default:
        break;
    }
    return {};
}

// Sums the two times before adjusting them, while AnnounceAnySkill adjusts them one by one. If
// Adjust rounds, the results can differ slightly, so the two are not interchangeable.
void BattleReplayManager::AnnounceNamedSkill(const BattleEvent& event) const
{
    if (const auto name = event.NamedSkill())
        skillBanner->Show(*name, BattleTiming::Adjust(BattleTiming::SkillWindup + BattleTiming::SkillImpact));
}

// Depends on the event carrying a skill at all, not on what NamedSkill makes of it.
void BattleReplayManager::AnnounceAnySkill(const BattleEvent& event) const
{
    if (event.Skill)
        skillBanner->Show(*event.Skill, BattleTiming::Adjust(BattleTiming::SkillWindup) +
                                            BattleTiming::Adjust(BattleTiming::SkillImpact));
}

// The victory music starts before its banner, and the returned task covers the banner alone. A
// defeat starts no music here.
Task<> BattleReplayManager::PlayBattleEnd()
{
    const int duration = BattleTiming::Adjust(BattleTiming::BattleEnd);
    if (!player_is_winner)
        return messageBannerManager->Defeat(duration);
    AudioManager::Instance()->PlayMusic(MusicId::Victory);
    return messageBannerManager->Victory(duration);
}

// The units boost one after another once the banner is done, so the time grows with their number:
// at 0.24 s a pulse, five units take about 1.2 s.
Task<> BattleReplayManager::PlayAllOutBattle()
{
    co_await messageBannerManager->Show("ALL-OUT BATTLE", {}, BattleTiming::Adjust(BattleTiming::AllOutBattle));
    for (const auto& unit : activeUnits.Values())
        co_await unit->PlayAllOutBattle();
}
} // namespace Vessalin
