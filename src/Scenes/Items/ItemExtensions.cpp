/*
 * Answers from an item's effect list whether it can be used and on whom. CanUse decides for the
 * inventory row and CanAimAt for a single character; both build on the small effect queries.
 */
#include "Scenes/Items/ItemExtensions.h"

#include <algorithm>

namespace Vessalin::ItemExtensions
{
namespace
{
using enum ItemEffectType;

bool Has(const ItemData& item, ItemEffectType type)
{
    return std::ranges::count(item.itemEffects, type, &ItemEffect::effectType) > 0;
}
} // namespace

bool RequiresSingleFamiliarTarget(const ItemData& item)
{
    return std::ranges::any_of(item.itemEffects,
                               [](const auto& effect) { return effect.target == ItemEffectTarget::SingleFamiliar; });
}

bool HasUsableEffects(const ItemData& item)
{
    return !item.itemEffects.empty();
}

bool HasCampaignEffects(const ItemData& item)
{
    return Has(item, RestoreHP) || Has(item, Revive);
}

bool HasConvertFamiliarEffect(const ItemData& item)
{
    return Has(item, ConvertFamiliar);
}

bool CanUse(const ItemData& item, int count, UseContext context)
{
    // One full stat is enough to refuse the item, even if it would also restore the other.
    const bool wouldBeWasted =
        (Has(item, RestoreEnergy) && context.energyIsFull) || (Has(item, RestoreMorale) && context.moraleIsFull);
    return count > 0 && HasUsableEffects(item) && !HasConvertFamiliarEffect(item) &&
           (context.isInCampaign || !HasCampaignEffects(item)) && !wouldBeWasted;
}

bool CanAimAt(const ItemData& item, const PlayerCharacter& character)
{
    const auto& stats = character.Stats();
    if (!HasCampaignEffects(item))
        return true;
    // At 0 of 50 HP only Revive helps, at 20 of 50 only RestoreHP, and at 50 of 50 neither.
    return stats.currentHP <= 0 ? Has(item, Revive) : Has(item, RestoreHP) && stats.currentHP < stats.HP;
}
} // namespace Vessalin::ItemExtensions
