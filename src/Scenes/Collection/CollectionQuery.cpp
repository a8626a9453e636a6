/*
 * Works out the filter choices and the list of matching types: Select first removes what does not
 * match, then sorts, then moves discovered types to the front.
 */
#include "Scenes/Collection/CollectionQuery.h"

#include "Engine/Strings.h"

#include <algorithm>
#include <set>

namespace Vessalin
{
std::vector<RarityAndStage> FiltersFor(const CharacterTypes& types)
{
    // The set drops duplicates and orders by rarity, then stage, as those fields are declared in
    // that order.
    std::set<RarityAndStage> found;
    for (const auto& type : types)
        found.insert(RarityAndStage::Of(*type));
    return {found.begin(), found.end()};
}

CharacterTypes CollectionQuery::Select(CharacterTypes types,
                                       const std::function<bool(const std::string& id)>& isDiscovered) const
{
    const auto part = Strings::Trim(search);
    std::erase_if(types, [&](const auto& type) {
        return (!part.empty() && !Strings::ContainsIgnoreCase(type->name, part)) ||
               (filter && *filter != RarityAndStage::Of(*type));
    });
    std::ranges::sort(types, {}, &CharacterData::name);
    // Stable, so each group keeps its order by name: undiscovered Ape with discovered Bat and Cat
    // becomes Bat, Cat, Ape.
    std::ranges::stable_partition(types, isDiscovered, &CharacterData::id);
    return types;
}
} // namespace Vessalin
