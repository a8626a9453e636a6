/*
 * Converts between the terms shown on screen and the entries sent to or received from the server,
 * and checks whether the player can pay for an offer. Build turns the composed terms into a
 * request, while FromEntry goes the other way and looks up the static record by its id. CanFulfill
 * works on the entries directly and compares them with the player's store.
 */
#include "Scenes/Bazaar/BazaarTerm.h"

#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"

#include <algorithm>
#include <map>

namespace Vessalin
{
CreateBazarOfferEntry BazaarTerm::ToEntry() const
{
    // The pointer that matches isCharacter must be set, as it is read without a check.
    if (isCharacter)
        return {.is_character = true, .characterData_id = character->id};
    return {.itemData_id = item->id, .amount = amount};
}

std::optional<CreateBazarOffer> BazaarOfferBuilder::Build() const
{
    if (!OfferedCharacter)
        return std::nullopt;

    CreateBazarOffer offer;
    // The offered side names one particular character of the player, while a requested character
    // is named by type alone.
    offer.offered_entries.push_back({.is_character = true,
                                     .playerCharacter_id = OfferedCharacter->id,
                                     .characterData_id = OfferedCharacter->character_data_id});
    for (const auto& term : RequestedTerms)
        if (term)
            offer.requested_entries.push_back(term->ToEntry());
    // The list of requests may be empty here; the caller has to check that.
    return offer;
}

std::optional<BazaarTerm> BazaarTermFactory::FromEntry(const BazarOfferEntrySummary& entry)
{
    const auto tables = StaticDataManager::Instance();
    if (entry.is_character)
    {
        if (auto character = tables->Characters().Get(entry.characterData_id))
            return BazaarTerm{.isCharacter = true, .character = std::move(character)};
        Log::Error("No character data for bazaar entry id '{}'. Skipping term.", entry.characterData_id);
        return std::nullopt;
    }
    if (auto item = tables->Items().Get(entry.itemData_id))
        return BazaarTerm{.item = std::move(item), .amount = entry.amount.value_or(1)};
    Log::Error("No item data for bazaar entry id '{}'. Skipping term.", entry.itemData_id);
    return std::nullopt;
}

bool BazaarOfferHelper::CanFulfill(const BazarOfferSummary& offer)
{
    // Entries for the same thing are added up first. Two entries for 3 and 4 of an item need 7;
    // checked one by one, a stack of 5 would pass both. The sums are wider than the int amounts,
    // so they don't overflow.
    std::map<std::string, long long> items;
    std::map<std::string, long long> characters;
    for (const auto& entry : offer.Requested())
    {
        if (entry.is_character)
            ++characters[entry.characterData_id];
        else
            items[entry.itemData_id] += entry.amount.value_or(0);
    }

    const auto store = UserDataManager::Instance();
    const auto holdsItems = [&store](const auto& asked) {
        // An item that the store has no stack of counts as not held.
        const auto stack = store->GetItemByDataId(asked.first);
        return stack && stack->count >= asked.second;
    };
    const auto holdsCharacters = [&store](const auto& asked) {
        return std::ranges::count(store->Characters().Values(), asked.first, &PlayerCharacter::character_data_id) >=
               asked.second;
    };
    return std::ranges::all_of(items, holdsItems) && std::ranges::all_of(characters, holdsCharacters);
}
} // namespace Vessalin
