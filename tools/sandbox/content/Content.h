#pragma once

#include "sandbox/World.h"

#include <array>
#include <vector>

/// The static records, exactly as the bundle holds them, in the order of their tables. An id is the name's slug
/// ("ember-newt"), unless the client knows the record by a fixed id. A lookup takes an id or a name, and refuses
/// with 404 when there is no such record.
namespace Sandbox::Content
{
enum Rarity
{
    Common = 1,
    Uncommon,
    Rare,
    Epic,
    Legendary,
    Mythic,
    Hero
};

inline constexpr std::array RarityNames{"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Hero"};
inline constexpr std::array StatNames{"HP", "ATK", "DEF", "WIS", "AGI"};
/// In the order of `StatNames`.
inline constexpr std::array Crystals{"Crystal of Vigour", "Crystal of Might", "Crystal of Warding",
                                     "Crystal of Insight", "Crystal of Haste"};
inline constexpr auto Gold = "Gold";

const std::vector<Json>& Characters();
const std::vector<Json>& Skills();
const std::vector<Json>& Items();

const Json& Character(const std::string& idOrName);
const Json& Skill(const std::string& idOrName);
const Json& Item(const std::string& idOrName);

/// The ids of the types within those rarities that anyone may meet or summon: neither bound nor blood-linked.
std::vector<std::string> Familiars(int lowestRarity = Common, int highestRarity = Mythic);
/// The stages of each blood-linked path, by the path's key. Its item is named "<key> Soul Fragment".
std::map<std::string, std::vector<Json>> BloodPaths();
int MaxLevel(int rarity);
} // namespace Sandbox::Content
