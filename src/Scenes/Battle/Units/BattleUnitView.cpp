/*
 * Keeps one tile's HP and death state during a replay and plays the effects that change them.
 * Setup has to come first: it creates the state and records the original tint and scale that later
 * effects return to. HP changes go through Damage or SetHP, which bound the value and redraw the
 * bar. The effects do this before their first animation, so the state is already current while the
 * tile still moves.
 */
#include "Scenes/Battle/Units/BattleUnitView.h"

#include "DataManager/AudioManager.h"
#include "Scenes/Battle/Replay/BattleTiming.h"
#include "Scenes/Battle/Units/BattlePalette.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BattleUnitView);

using namespace BattlePalette;

namespace
{
constexpr float TurnScale = 1.15F;
constexpr float CastScale = 1.25F;
constexpr float FallenScale = 0.78F;
constexpr float FallSeconds = 0.35F;
/// The lunge stops just short of the target.
constexpr float LungeReach = 0.9F;
constexpr float ContactSeconds = 0.05F;

void PlaySound(SfxId id)
{
    AudioManager::Instance()->PlaySfx(id);
}
} // namespace

Task<> BattleUnitView::Setup(BrigadeRenderSlot shown)
{
    // Nobody fights there and nobody can be deployed there, so the field shows nothing.
    Self().SetActive(!shown.IsEmpty());
    // Moves `shown` away, so the check for an empty slot has to come before it.
    co_await BrigadeSlotViewBase::Setup(std::move(shown));
    if (!playerCharacter || !characterData)
        co_return;

    battleCharacter = BattleCharacter{.Character = playerCharacter, .CurrentHP = ShownHP(*playerCharacter)};
    // Taken from the tile as it looks now, so no effect may have tinted or resized it yet.
    originalColor = characterImage.GetColor();
    originalScale = Self().Scale();
    animator->SetRestingTint(originalColor);
    animator->SetRestingScale(originalScale);
    ShowHealth();
}

// Swaps the character and keeps HP, death and afflictions. A state created here starts at 0 HP,
// and the bar is not redrawn.
void BattleUnitView::SetBattleCharacter(Ptr<const PlayerCharacter> character)
{
    if (!character)
        return;
    if (!battleCharacter)
        battleCharacter = BattleCharacter{};
    battleCharacter->Character = std::move(character);
}

// Scales from the original size, so a repeated call does not add up. Effects played during the
// turn end on the enlarged size.
void BattleUnitView::TogglePlayerTurn(bool active) const
{
    animator->SetRestingScale(active ? originalScale * TurnScale : originalScale);
}

// Needs a battleCharacter, as do Damage and SetHP; the effects that call them check for it first.
void BattleUnitView::ShowHealth() const
{
    healthSlider.SetFill(battleCharacter->CurrentHP, GetMaxHP());
}

// Subtracts in 64 bits and stops at 0: 40 HP less 55 leaves 0. There is no upper limit here, so
// amounts should not be negative.
void BattleUnitView::Damage(int amount)
{
    battleCharacter->CurrentHP = std::max(0, Saturate(static_cast<long long>(battleCharacter->CurrentHP) - amount));
    ShowHealth();
}

// Takes 64 bits so that callers can add without overflowing. At 90 of 100 HP, a heal of 30 ends at
// 100. There is no lower limit.
void BattleUnitView::SetHP(long long value)
{
    battleCharacter->CurrentHP = std::min(Saturate(value), GetMaxHP());
    ShowHealth();
}

// Holding the target by shared_ptr keeps its tile alive across the waits. The "acting" mark stays
// on until the whole attack has ended.
Task<> BattleUnitView::PlayAttack(std::shared_ptr<BattleUnitView> target, int duration, bool isWisAttack)
{
    const float seconds = BattleTiming::Seconds(duration);
    Self().Set("acting", true);
    co_await (isWisAttack ? PlayMagicAttack(target->overlays->Centre(), seconds) : PlayMeleeAttack(target, seconds));
    Self().Set("acting", false);
}

Task<> BattleUnitView::PlayMeleeAttack(std::shared_ptr<BattleUnitView> target, float seconds)
{
    // An offset from the actor's own place, not a position: with the centres 200 apart, the lunge
    // goes 180.
    const auto contact = (target->overlays->Centre() - overlays->Centre()) * LungeReach;
    co_await animator->Dash({}, contact, seconds / 2);
    PlaySound(SfxId::Attack);
    target->overlays->Flare("Slash", Gold);
    co_await DelayRealtime(ContactSeconds);
    co_await animator->Dash(contact, {}, seconds / 2);
}

// Circle, projectile and swell start together and get the same time; the swell's task stands for
// all three.
Task<> BattleUnitView::PlayMagicAttack(Vec2 target, float seconds)
{
    PlaySound(SfxId::Summon);
    overlays->ShowMagicCircle(seconds);
    overlays->Launch(target, seconds);
    return animator->Swell(CastScale, seconds);
}

Task<> BattleUnitView::PlayHit(int amount)
{
    if (!battleCharacter)
        return {};
    Damage(amount);
    Announce(std::to_string(amount), "Hit", Red);
    return Reel(HitRed);
}

Task<> BattleUnitView::PlayStatusDamage(int amount, Color color)
{
    if (!battleCharacter)
        return {};
    Damage(amount);
    Announce(std::to_string(amount), "Fester", color);
    return Reel(color);
}

Task<> BattleUnitView::Reel(Color flash)
{
    PlaySound(SfxId::Hit);
    co_await animator->Flash(flash, 0.1F);
    co_await animator->Shake(0.16F, 10);
}

Task<> BattleUnitView::PlayDrain(int amount)
{
    if (!battleCharacter)
        return {};
    Damage(amount);
    Announce(fmt::format("DRAIN {}", amount), "Drain", Purple);
    return animator->Flash(Purple, 0.15F);
}

Task<> BattleUnitView::PlayHeal(int amount)
{
    if (!battleCharacter)
        return {};
    SetHP(static_cast<long long>(battleCharacter->CurrentHP) + amount);
    // Shows the full amount even when the maximum cut the heal short.
    Announce(fmt::format("+{}", amount), "Heal", Green);
    return Recover();
}

// Sets HP to the given value instead of adding to it.
Task<> BattleUnitView::PlaySurvive(int hp)
{
    if (!battleCharacter)
        return {};
    SetHP(hp);
    Announce("SURVIVED", "Survive", Green);
    return Recover();
}

Task<> BattleUnitView::Recover()
{
    co_await animator->Flash(HealGreen, 0.18F);
    co_await animator->Pulse();
}

Task<> BattleUnitView::PlayDeath()
{
    if (battleCharacter)
    {
        battleCharacter->CurrentHP = 0;
        battleCharacter->IsDead = true;
    }
    // Set directly because ShowHealth needs a battleCharacter, and a tile without one can also
    // play its fall.
    healthSlider.SetValue(0);
    PlaySound(SfxId::Critical);
    Announce(characterData ? characterData->last_words : "", "Fall", White);

    co_await animator->Flash(Grey, 0.15F);
    Self().Set("fallen", true);
    co_await animator->Resize(animator->RestingScale(), originalScale * FallenScale, FallSeconds);
    // Comes last because the flash above fades back to the resting tint, which keeps the old
    // colour until the tile has shrunk.
    animator->SetRestingTint(Grey);
}

Task<> BattleUnitView::PlayRevive(int amount)
{
    if (!battleCharacter)
        co_return;
    battleCharacter->IsDead = false;
    // Adds to the current HP, which is 0 after PlayDeath.
    SetHP(static_cast<long long>(battleCharacter->CurrentHP) + amount);
    animator->SetRestingTint(originalColor);
    Self().Set("fallen", false);
    overlays->Flare("Revive", Gold);

    co_await animator->Resize(animator->RestingScale() * FallenScale, originalScale, FallSeconds);
    overlays->SpawnText(amount > 0 ? fmt::format("+{}", amount) : "REVIVE", Green);
    co_await animator->Pulse();
}
} // namespace Vessalin
