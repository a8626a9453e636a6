// The effects that a tile only shows.

#include "Engine/Strings.h"
#include "Scenes/Battle/Units/BattlePalette.h"
#include "Scenes/Battle/Units/BattleUnitView.h"

namespace Vessalin
{
using namespace BattlePalette;

// Neither emblem nor text is waited for, so the tasks of the effects below cover just the tile's
// own animation.
void BattleUnitView::Announce(std::string text, const std::string& sign, Color color) const
{
    overlays->Flare(sign, color);
    overlays->SpawnText(std::move(text), color);
}

// Not a coroutine: the announcement is made during the call, and the returned task is the aura's,
// 0.48 s.
Task<> BattleUnitView::AnnounceWithAura(std::string text, const std::string& sign, Color color) const
{
    Announce(std::move(text), sign, color);
    return animator->Aura(color);
}

// Ends sooner than the aura variant, after a pulse of 0.24 s.
Task<> BattleUnitView::AnnounceWithPulse(std::string text, const std::string& sign, Color color) const
{
    Announce(std::move(text), sign, color);
    return animator->Pulse();
}

Task<> BattleUnitView::PlayMiss()
{
    Announce("MISS", "Miss", White);
    return animator->Flash(MissGrey, 0.1F);
}

// The sidestep has to end before the aura starts, 0.72 s together.
Task<> BattleUnitView::PlayEvade()
{
    Announce("EVADED", "Evade", Cyan);
    co_await animator->Sidestep();
    co_await animator->Aura(Cyan);
}

// Shows an emblem without a floating text, hence no Announce.
Task<> BattleUnitView::PlayFocusCharge()
{
    overlays->Flare("Focus", FocusViolet);
    return animator->Aura(FocusViolet);
}

Task<> BattleUnitView::PlayStatLost()
{
    Announce("STAT LOST", "Lower", Red);
    return animator->Flash(HitRed, 0.1F);
}

// Pulse and aura run one after the other, so this holds the playback for about 0.72 s.
Task<> BattleUnitView::PlayRandom()
{
    co_await AnnounceWithPulse("RANDOM", "Random", Magenta);
    co_await animator->Aura(Magenta);
}

// Leaves HP alone; the overload that takes an amount is the one that sets it.
Task<> BattleUnitView::PlaySurvive()
{
    co_await AnnounceWithPulse("SURVIVE", "Survive", Yellow);
    co_await animator->Aura(Yellow);
}

Task<> BattleUnitView::PlayXpReward(int amount)
{
    return AnnounceWithPulse(fmt::format("+{} XP", amount), "Experience", Gold);
}

// The name is read before the function returns, so the reference need not outlive the call.
// PlayBuff already filters out blank names; the fallback text covers other callers.
Task<> BattleUnitView::PlaySpecialBuff(const std::string& name)
{
    return AnnounceWithPulse(Strings::IsBlank(name) ? "SPECIAL BUFF" : Strings::ToUpper(name), "Blessing", White);
}

Task<> BattleUnitView::PlaySwap()
{
    return AnnounceWithPulse("SWAP", "Swap", White);
}

// PlayAllOutBattle of the replay manager waits for this on one unit before it goes on to the next.
Task<> BattleUnitView::PlayAllOutBattle()
{
    return AnnounceWithPulse("BOOST", "Boost", Yellow);
}

Task<> BattleUnitView::PlayStolen()
{
    return AnnounceWithAura("STOLEN", "Steal", Purple);
}

// The replay waits for this aura before the target shows its lost stat.
Task<> BattleUnitView::PlayAbsorb()
{
    return AnnounceWithAura("ABSORB", "Absorb", Cyan);
}

Task<> BattleUnitView::PlayReflect()
{
    return AnnounceWithAura("REFLECT", "Reflect", Yellow);
}

Task<> BattleUnitView::PlayUponDeath()
{
    return AnnounceWithAura("UPON DEATH", "UponDeath", DarkRed);
}

Task<> BattleUnitView::PlayReactive()
{
    return AnnounceWithAura("REACTIVE", "Reactive", Cyan);
}

Task<> BattleUnitView::PlaySpecialEffect()
{
    return AnnounceWithAura("SPECIAL EFFECT", "Special", Yellow);
}

// The handler waits for this aura before PlayHit, so the text appears ahead of the damage number.
Task<> BattleUnitView::PlayProtect()
{
    return AnnounceWithAura("PROTECTED", "Protect", Cyan);
}
} // namespace Vessalin
