#pragma once

#include "DataManager/Models/CharacterData.h"

#include <compare>
#include <functional>

namespace Vessalin
{
/// One choice of the collection's filter.
struct RarityAndStage
{
    static RarityAndStage Of(const CharacterData& type) { return {type.rarity, type.evolution_stage}; }
    auto operator<=>(const RarityAndStage&) const = default;

    Rarity rarity{};
    int stage = 0;
};

using CharacterTypes = std::vector<Ptr<const CharacterData>>;

/// Those that occur among the types, commonest and earliest first.
std::vector<RarityAndStage> FiltersFor(const CharacterTypes& types);

struct CollectionQuery
{
    /// The matching types: the discovered first, and otherwise by name.
    CharacterTypes Select(CharacterTypes types, const std::function<bool(const std::string& id)>& isDiscovered) const;

    std::string search;
    std::optional<RarityAndStage> filter;
};
} // namespace Vessalin
