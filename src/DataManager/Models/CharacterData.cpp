/*
 * Turns an auto-attack's data into one English sentence and gives the level cap of a rarity. The
 * sentence is built from clauses, the damage first and the other effects after it in their stored
 * order. They are joined with commas, closed with a full stop and capitalized at the end.
 */
#include "DataManager/Models/CharacterData.h"

#include "Engine/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Vessalin
{
namespace
{
using Strings::FormatFloat;

std::string TargetPhrase(const AutoAttack& attack)
{
    // Tested before the count, so an AoE attack reads as "all foes" whatever its maximum is.
    if (Strings::ContainsIgnoreCase(attack.pattern, "AoE"))
        return "all foes";
    return attack.targets.count.max >= 2 ? fmt::format("up to {} foes", attack.targets.count.max) : "one foe";
}

std::string DamageClause(const Effect& damage, const AutoAttack& attack)
{
    // A factor of exactly 1 is left out of the text.
    const auto factor = damage.value == 1 ? "" : FormatFloat(damage.value) + "× ";
    return fmt::format("Deal {}{}-based damage to {}", factor, damage.stat, TargetPhrase(attack));
}

std::string SideClause(const Effect& effect)
{
    // A drain's value is a fraction: 0.25 is written as 25%.
    if (effect.effectType == "Drain")
        return fmt::format("draining {}% of the target's HP", FormatFloat(effect.value * 100));
    if (effect.effectType != "Affliction")
        return effect.effectType + " effect";

    // A chance of 1 or more counts as certain and is worded without a percentage.
    const auto chance =
        effect.chance < 1 ? fmt::format("has a {}% chance to ", FormatFloat(effect.chance * 100)) : "inflicts ";
    const auto duration =
        effect.duration > 0 ? fmt::format(" for {} turn{}", effect.duration, effect.duration > 1 ? "s" : "") : "";
    return chance + effect.afflictionType + duration;
}
} // namespace

int CharacterData::GetMaxLevelForRarity(Rarity rarity)
{
    switch (rarity)
    {
    case Rarity::Uncommon:
        return 40;
    case Rarity::Rare:
        return 70;
    case Rarity::Epic:
    case Rarity::Legendary:
    case Rarity::Mythic:
        return 99;
    case Rarity::Hero:
        return 170;
    // Common ends up here, and so does a value that matches no name, such as a value-initialized
    // rarity.
    default:
        return 30;
    }
}

std::string CharacterData::AutoAttackToDescription(const AutoAttack& attack)
{
    if (attack.effects.empty())
        return "No effect.";

    std::vector<std::string> clauses;
    const auto damage = std::ranges::find(attack.effects, "Damage", &Effect::effectType);
    if (damage != attack.effects.end())
        clauses.push_back(DamageClause(*damage, attack));
    // Iterators are compared, not kinds, so a second "Damage" effect is kept and reads as "Damage
    // effect".
    for (auto effect = attack.effects.begin(); effect != attack.effects.end(); ++effect)
        if (effect != damage)
            clauses.push_back(SideClause(*effect));

    auto sentence =
        Strings::Trim(Strings::Join(clauses, ", ")) + (attack.ignoresPosition ? ". Ignores position." : ".");
    // The full stop added above guarantees a first character. The cast to unsigned char is needed
    // because `toupper` is undefined for negative values.
    sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
    return sentence;
}
} // namespace Vessalin
