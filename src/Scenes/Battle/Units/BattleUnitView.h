#pragma once

#include "Scenes/Battle/Units/BattleCharacter.h"
#include "Scenes/Battle/Units/BuffPrefab.h"
#include "Scenes/Battle/Units/UnitAnimator.h"
#include "Scenes/Battle/Units/UnitOverlays.h"
#include "Scenes/Formation/BrigadeSlotViewBase.h"

#include <map>

namespace Vessalin
{
/// The tile of one fighting character. It keeps the unit's state during a replay and shows each effect; the tasks
/// end with the tile's animation, so they set the pace. Whatever changes HP does nothing on a blank tile.
class BattleUnitView : public BrigadeSlotViewBase
{
public:
    Task<> Setup(BrigadeRenderSlot shown) override;

    /// Unset on a blank tile.
    const std::optional<BattleCharacter>& GetBattleCharacter() const { return battleCharacter; }
    void SetBattleCharacter(Ptr<const PlayerCharacter> character);
    int GetMaxHP() const { return playerCharacter ? playerCharacter->Stats().HP : 0; }
    void TogglePlayerTurn(bool active) const;

    /// Lunges at the target, or casts at it from where it stands. `duration` is in milliseconds.
    Task<> PlayAttack(std::shared_ptr<BattleUnitView> target, int duration, bool isWisAttack);

    Task<> PlayHit(int amount);
    Task<> PlayStatusDamage(int amount, Color color);
    Task<> PlayDrain(int amount);
    Task<> PlayHeal(int amount);
    Task<> PlaySurvive(int hp);
    Task<> PlayDeath();
    Task<> PlayRevive(int amount);

    // UnitAfflictions.cpp
    static Color GetAfflictionColor(AfflictionType affliction);
    Task<> PlayAffliction(AfflictionType affliction);
    Task<> PlayRemoveAffliction();
    Task<> PlayConfused();

    // UnitEffects.cpp: these change nothing.
    Task<> PlayMiss();
    Task<> PlayEvade();
    Task<> PlayFocusCharge();
    Task<> PlayXpReward(int amount);
    Task<> PlayStolen();
    Task<> PlayAbsorb();
    Task<> PlayStatLost();
    Task<> PlayReflect();
    Task<> PlaySwap();
    Task<> PlayUponDeath();
    Task<> PlayReactive();
    Task<> PlayRandom();
    Task<> PlaySpecialEffect();
    Task<> PlaySpecialBuff(const std::string& name);
    Task<> PlayAllOutBattle();
    Task<> PlayProtect();
    Task<> PlaySurvive();

    // UnitIcons.cpp: an icon goes with the last of its stacks.
    Task<> PlayBuff(StatType statType, int amount);
    void PlayRemoveBuff(StatType statType);
    /// Without a text.
    void RemoveBuffIcon(StatType statType);
    Task<> PlayWard(bool physical);
    void PlayRemoveWard(bool physical);
    /// The physical ward if there is one, else the magical.
    void PlayRemoveWard();
    /// Leaves the wards.
    Task<> PlayDispel();

private:
    struct IconStack
    {
        /// True when that took the icon away.
        bool Pop();
        void RemoveIcon();

        /// A stat whose modifiers cancel out has none, and still counts them.
        std::shared_ptr<BuffPrefab> icon;
        int count = 0;
    };

    void ShowHealth() const;
    void Damage(int amount);
    /// Stops at the maximum.
    void SetHP(long long value);
    Task<> PlayMeleeAttack(std::shared_ptr<BattleUnitView> target, float seconds);
    Task<> PlayMagicAttack(Vec2 target, float seconds);
    Task<> Reel(Color flash);
    Task<> Recover();
    /// A floating text together with the emblem of that name.
    void Announce(std::string text, const std::string& sign, Color color) const;
    Task<> AnnounceWithAura(std::string text, const std::string& sign, Color color) const;
    Task<> AnnounceWithPulse(std::string text, const std::string& sign, Color color) const;
    Task<> PoisonEffect();
    Task<> LightningEffect();
    Task<> FreezeEffect();
    Task<> ConfusionEffect();
    Task<> SleepEffect();
    std::shared_ptr<BuffPrefab> CreateIcon(Sprite sprite) const;

    Ref<UnitAnimator> animator = Bind("animator");
    Ref<UnitOverlays> overlays = Bind("overlays");
    Element buffContainer = Bind("buffContainer");
    Template buffPrefab = Template::Named("BuffIcon");
    std::map<StatType, IconStack> buffs;
    IconStack physicalWard;
    IconStack magicalWard;
    std::optional<BattleCharacter> battleCharacter;
    Color originalColor;
    float originalScale = 1;
};
} // namespace Vessalin
