// The icons for the stat modifiers and wards that a tile carries.

#include "Scenes/Battle/Units/BattleBuffManager.h"
#include "Scenes/Battle/Units/BattlePalette.h"
#include "Scenes/Battle/Units/BattleUnitView.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BuffPrefab);

using namespace BattlePalette;

// Returns true only when the last entry goes while its icon is still up, so callers announce a
// removal once. With a count of 2, the first call returns false and the second true.
bool BattleUnitView::IconStack::Pop()
{
    if (count == 0)
        return false;
    --count;
    if (count > 0 || !icon)
        return false;
    RemoveIcon();
    return true;
}

void BattleUnitView::IconStack::RemoveIcon()
{
    // The member is emptied before Destroy, so the stack never holds an icon that is on its way
    // out, and a second call does nothing.
    if (const auto removed = std::exchange(icon, nullptr))
        removed->Destroy();
}

std::shared_ptr<BuffPrefab> BattleUnitView::CreateIcon(Sprite sprite) const
{
    auto icon = Instantiate<BuffPrefab>(buffPrefab, buffContainer);
    icon->SetImage(std::move(sprite));
    return icon;
}

Task<> BattleUnitView::PlayBuff(StatType statType, int amount)
{
    const auto sprite = BattleBuffManager::GetBuffSprite(statType, amount);
    // Leaves before the count rises, so a change without a sprite has no entry in the stack.
    if (!sprite)
        return {};

    auto& stack = buffs[statType];
    ++stack.count;
    // The icon shows the sum, and its sprite follows that sum: +20 and then -30 leaves -10. A sum
    // of 0 removes the icon but keeps the count, so the next change makes a new icon that starts
    // from its own amount.
    if (!stack.icon)
    {
        stack.icon = CreateIcon(sprite);
        stack.icon->SetAmount(amount);
    }
    else if (stack.icon->AddAmount(amount) == 0)
        stack.RemoveIcon();
    else
        stack.icon->SetImage(BattleBuffManager::GetBuffSprite(statType, stack.icon->GetAmount()));

    if (amount > 0)
        return AnnounceWithPulse(fmt::format("+{}", amount), "Raise", Green);
    return AnnounceWithPulse(std::to_string(amount), "Lower", Red);
}

void BattleUnitView::PlayRemoveBuff(StatType statType)
{
    if (buffs[statType].Pop())
        Announce("DISPEL", "Dispel", White);
}

void BattleUnitView::RemoveBuffIcon(StatType statType)
{
    buffs[statType].Pop();
}

Task<> BattleUnitView::PlayWard(bool physical)
{
    auto& stack = physical ? physicalWard : magicalWard;
    ++stack.count;
    // A further ward of the same kind counts but shows nothing new.
    if (stack.icon)
        return {};
    stack.icon = CreateIcon(BattleBuffManager::GetWardSprite(physical));
    Announce(physical ? "PHYSICAL WARD" : "MAGICAL WARD", physical ? "PhysicalWard" : "MagicalWard", Cyan);
    return animator->Aura(physical ? PhysicalWardBlue : MagicalWardAqua);
}

void BattleUnitView::PlayRemoveWard(bool physical)
{
    if ((physical ? physicalWard : magicalWard).Pop())
        Announce("WARD REMOVED", "BrokenWard", White);
}

void BattleUnitView::PlayRemoveWard()
{
    // With both wards up, the physical one goes first. Otherwise the magical stack is asked.
    PlayRemoveWard(physicalWard.icon != nullptr);
}

Task<> BattleUnitView::PlayDispel()
{
    // The icons must go before the map is cleared, because afterwards no stack is left to reach
    // them through.
    for (auto& [stat, stack] : buffs)
        stack.RemoveIcon();
    buffs.clear();
    Announce("DISPEL", "Dispel", White);
    return animator->Flash(White, 0.18F);
}
} // namespace Vessalin
