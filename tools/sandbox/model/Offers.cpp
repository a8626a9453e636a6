/*
 * Runs the bazaar's offers from posting to closing. CharacterTerm and ItemTerm build the entries
 * of a price, Post adds the offered character in front of them and takes it from its owner, and
 * Close sends it to a wagon and erases the offer. Expired offers take that same way back to their
 * seller. Restock fills the stalls through Post as well, and needs the other players to exist
 * first.
 */
#include "sandbox/model/Offers.h"

#include "sandbox/model/Accounts.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Deliveries.h"

#include <algorithm>

namespace Sandbox::Offers
{
namespace
{
constexpr std::int64_t SecondsOpen = std::int64_t{7} * 24 * 60 * 60;
constexpr std::int64_t SecondsBetweenSamples = std::int64_t{47} * 60;
/// More than fit on a page of results.
constexpr int NewtsOnOffer = 22;

// The refusal sits here because both kinds of term, and so the offered character too, get their
// type's id from this function.
Json TradableId(const Json& type, const char* nameKey)
{
    if (type.at("tradable") == false)
        throw Refusal(type.at(nameKey).get<std::string>() + " cannot be traded");
    return type.at("id");
}

// One of the two types is null and decides "is_character". An entry starts as something asked for;
// Post turns its own into the offered one.
Json Entry(const Json& characterType, const Json& itemType, const Json& amount)
{
    return {{"is_offered", false},           {"is_character", !characterType.is_null()},
            {"itemData_id", itemType},       {"characterData_id", characterType},
            {"playerCharacter_id", nullptr}, {"amount", amount}};
}

/// Prices of one to four terms, of which a well-stocked account can pay most.
std::vector<Json> SamplePrice(int number, int rarity)
{
    // Rarity 4 and number 1 give 250 * 16 * 5 = 20000 gold.
    const auto gold = ItemTerm(Content::Gold, 250 * rarity * rarity * (4 + number % 9));
    const auto crystals = ItemTerm(Content::Crystals.at(number % Content::Crystals.size()), 2 * rarity);
    // All five prices are built before one is picked, so the rarity must be at least 3 whatever
    // the number: ItemTerm refuses an amount of rarity - 2 below 1.
    const std::vector<std::vector<Json>> prices{
        {gold},
        {CharacterTerm("Ditch Goblin"), gold},
        {crystals, ItemTerm("Sunken Crown", rarity - 2)},
        {CharacterTerm("Frost Bear"), ItemTerm("Ember Pendant", 60)},
        {CharacterTerm("Ember Newt"), CharacterTerm("Ember Newt"), crystals, gold},
    };
    return prices.at(number % prices.size());
}
} // namespace

Json CharacterTerm(const std::string& type)
{
    return Entry(TradableId(Content::Character(type), "characterName"), nullptr, nullptr);
}

Json ItemTerm(const std::string& type, int amount)
{
    if (amount < 1)
        throw Refusal("An amount must be at least 1", 422);
    return Entry(nullptr, TradableId(Content::Item(type), "item_name"), amount);
}

Json& Post(World& world, const std::string& sellerId, Json& character, const std::vector<Json>& terms)
{
    // Built before the transfer, so that a character that cannot be traded is refused while its
    // owner still has it.
    auto offered = CharacterTerm(character.at("character_data_id"));
    offered.update({{"is_offered", true}, {"playerCharacter_id", character.at("id")}});
    Characters::Transfer(world, character, "");

    auto entries = terms;
    // The offered character has to come first, because Close takes the front entry for it.
    entries.insert(entries.begin(), offered);
    for (auto& entry : entries)
        entry["id"] = world.NewId();
    return world.Insert("offers", {{"user_id", sellerId},
                                   {"seller_id", sellerId},
                                   {"status", "active"},
                                   {"created_at", IsoTime(world.Now())},
                                   {"expires_at", IsoTime(world.Now() + SecondsOpen)},
                                   {"entries", entries}});
}

void Close(World& world, std::string offerId, const std::string& recipientId, const std::string& origin)
{
    const auto& offered = world.Row("offers", offerId, "Offer").at("entries").front();
    Deliveries::SendCharacter(world, recipientId, Characters::Get(world, offered.at("playerCharacter_id")), origin);
    // Erased last, since the entry used above is a reference into this row.
    world.Table("offers").erase(offerId);
}

void CloseExpired(World& world)
{
    for (const Json* offer : world.Where("offers", "status", "active"))
    {
        if (ParseIsoTime(offer->at("expires_at")) > world.Now())
            continue;
        // Copied because Close erases the row, and the notification still needs the seller
        // afterwards.
        const std::string sellerId = offer->at("seller_id");
        Close(world, offer->at("id"), sellerId, "Expired offer");
        Deliveries::Notify(world, sellerId, "BAZAAR_EXPIRE", "Offer expired",
                           "Nobody took your offer. Your familiar waits in the wagon.");
    }
}

void Restock(World& world)
{
    const auto sellers = Accounts::Others(world);
    // A single offer left by any of the sellers is enough to skip the restocking.
    if (std::ranges::any_of(sellers, [&](const auto& id) { return !world.Where("offers", "seller_id", id).empty(); }))
        return;

    int number = 0;
    const auto post = [&](const std::string& type, const std::vector<Json>& terms) {
        // The levels run 1, 8, 15 and so on, wrapping within 1 to 50, and Grant lowers those
        // beyond the type's last level.
        auto& character = Characters::Grant(world, "", type, 1 + number * 7 % 50);
        auto& offer = Post(world, sellers.at(number % sellers.size()), character, terms);
        // Each offer ends 47 minutes before the one posted ahead of it, as if they had been put up
        // over time. The count is raised here, after its other uses, and up to 214 offers still
        // end in the future.
        offer["expires_at"] = IsoTime(world.Now() + SecondsOpen - ++number * SecondsBetweenSamples);
    };
    for (const auto& type : Content::Familiars(Content::Rare))
        post(type, SamplePrice(number, Content::Character(type).at("rarity")));
    for (int newt = 1; newt <= NewtsOnOffer; ++newt)
        post("Ember Newt", {CharacterTerm("Moor Wolf"), ItemTerm(Content::Gold, 500 * newt)});
}
} // namespace Sandbox::Offers
