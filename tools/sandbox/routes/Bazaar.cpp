/*
 * Lets players trade a familiar for other familiars or items. Create turns a request into terms
 * for Offers::Post; Accept goes through the stored terms, takes each from the buyer, sends it to
 * the seller as a delivery and then closes the offer in the buyer's favour. The search routes all
 * end in Search and differ only in the test they hand it for a single entry.
 */
#include "sandbox/Routes.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Deliveries.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Offers.h"

#include <algorithm>
#include <cctype>

namespace Sandbox
{
namespace
{
constexpr auto TradeOrigin = "Bazaar trade";

Reply Create(Call& call)
{
    const auto sellerId = call.AccountId();
    const auto& offered = call.body.at("offered_entries");
    std::vector<Json> terms;
    // The flag decides which fields are read: a familiar has only its type, an item also needs an
    // amount.
    for (const auto& entry : call.body.at("requested_entries"))
        terms.push_back(entry.at("is_character") ? Offers::CharacterTerm(entry.at("characterData_id"))
                                                 : Offers::ItemTerm(entry.at("itemData_id"), entry.at("amount")));
    if (offered.size() != 1 || terms.empty())
        throw Refusal("An offer gives one familiar and asks for something", 422);
    // The familiar is looked up among the seller's own, so nobody can offer another player's.
    auto& character = Characters::Owned(call.world, sellerId, offered.front().at("playerCharacter_id"));
    return Offers::Post(call.world, sellerId, character, terms);
}

Reply Mine(Call& call)
{
    Offers::CloseExpired(call.world);
    return ToArray(call.world.Where("offers", "seller_id", call.AccountId()));
}

Reply Cancel(Call& call)
{
    const auto sellerId = call.AccountId();
    const auto& offer = call.world.OwnedRow("offers", call.Param("id"), "Offer", sellerId);
    Offers::Close(call.world, offer.at("id"), sellerId, "Cancelled offer");
    return Reply::Success("Offer cancelled");
}

Reply Accept(Call& call)
{
    auto& world = call.world;
    const auto buyerId = call.AccountId();
    Offers::CloseExpired(world);
    const auto& offer = world.Row("offers", call.Param("id"), "Offer");
    const std::string sellerId = offer.at("seller_id");
    if (sellerId == buyerId)
        throw Refusal("You cannot accept your own offer");

    // The ids are matched to the familiar terms by position. If the entries ask for gold, type X
    // and type Y, the list must be [x, y]: gold is paid without using an id, and [y, x] is refused
    // because the types differ.
    const std::vector<std::string> characterIds = call.body.at("requested_character_ids");
    auto next = characterIds.begin();
    for (const auto& term : offer.at("entries"))
    {
        // The entries also hold the familiar on offer, which is not the buyer's to pay.
        if (term.at("is_offered"))
            continue;
        if (!term.at("is_character"))
        {
            Items::Spend(world, buyerId, term.at("itemData_id"), term.at("amount"));
            Deliveries::SendItem(world, sellerId, term.at("itemData_id"), term.at("amount"), TradeOrigin);
            continue;
        }
        if (next == characterIds.end())
            throw Refusal("Too few familiars were handed over");
        // When two terms ask for the same type, the list [x, x] would otherwise pass the type
        // check twice with one familiar.
        if (std::ranges::count(characterIds, *next) > 1)
            throw Refusal("One familiar cannot meet two terms");
        // Moves on to the next id, so that after the loop any id not reached is one too many.
        auto& character = Characters::Owned(world, buyerId, *next++);
        if (character.at("character_data_id") != term.at("characterData_id"))
            throw Refusal("That familiar is not the one asked for");
        Deliveries::SendCharacter(world, sellerId, character, TradeOrigin);
    }
    if (next != characterIds.end())
        throw Refusal("Too many familiars were handed over");

    Offers::Close(world, offer.at("id"), buyerId, TradeOrigin);
    Deliveries::Notify(world, sellerId, "BAZAAR_ACCEPT", "Offer accepted",
                       "Somebody took your offer. The payment waits in the wagon.");
    return Reply::Success("Offer accepted");
}

/// The offers of others that have a matching entry on the side asked for, the last to expire first.
Reply Search(Call& call, const std::function<bool(const Json& entry)>& matches)
{
    const auto accountId = call.AccountId();
    const auto side = call.Query("side");
    if (side != "offered" && side != "requested")
        throw Refusal("The side must be offered or requested", 422);
    Offers::CloseExpired(call.world);
    Offers::Restock(call.world);

    // The list holds pointers, so filtering and sorting it leave the table itself alone.
    auto offers = call.world.Where("offers", "status", "active");
    std::erase_if(offers, [&](const Json* offer) {
        // One and the same entry must be on the right side and pass the test. For "requested" that
        // means an entry whose "is_offered" is false.
        return offer->at("seller_id") == accountId ||
               std::ranges::none_of(offer->at("entries"), [&](const Json& entry) {
                   return entry.at("is_offered") == (side == "offered") && matches(entry);
               });
    });
    // Times in one ISO format sort as text in order of time. The stable sort keeps offers that
    // expire together in table order.
    std::ranges::stable_sort(offers, std::greater(),
                             [](const Json* offer) { return offer->at("expires_at").get<std::string>(); });
    return ToArray(offers);
}

Reply SearchTypes(Call& call, const std::function<bool(const Json& type)>& matches)
{
    return Search(call, [&](const Json& entry) {
        // The flag is tested first, since an entry for an item has no familiar type to look up.
        return entry.at("is_character") && matches(Content::Character(entry.at("characterData_id")));
    });
}

Routes::Handler SearchById(const char* key)
{
    // The handler outlives this call, so it keeps its own copy of the key. The inner function may
    // use references, as it is done when Search returns. The key is read from every entry on the
    // chosen side, whether familiar or item, so each must have it.
    return [key](Call& call) {
        return Search(call, [&](const Json& entry) { return entry.at(key) == call.Param("id"); });
    };
}

Reply SearchByName(Call& call)
{
    const auto part = call.Query("name");
    return SearchTypes(call, [&](const Json& type) {
        const std::string name = type.at("characterName");
        // Both texts are compared in lower case, so "OL" finds "Wolf". The letter is taken as
        // unsigned because tolower is undefined for negative values. An empty name finds nothing,
        // as the match itself is then empty.
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        return !std::ranges::search(name, part, {}, lower, lower).empty();
    });
}

Reply SearchByRarity(Call& call)
{
    return SearchTypes(call, [&](const Json& type) {
        // Rarities count from 1 and the names from 0, so rarity 1 is the first name. The query
        // must match it exactly, capitals included.
        return Content::RarityNames.at(type.at("rarity").get<int>() - 1) == call.Query("rarity");
    });
}

void AddBazaarRoutes(Routes& routes)
{
    routes.Post("/bazar/offers", Create);
    routes.Get("/bazar/offers/me", Mine);
    routes.Post("/bazar/offers/{id}/cancel", Cancel);
    routes.Post("/bazar/offers/{id}/accept", Accept);
    routes.Get("/bazar/offers/search/character/{id}", SearchById("characterData_id"));
    routes.Get("/bazar/offers/search/item/{id}", SearchById("itemData_id"));
    routes.Get("/bazar/offers/search/name", SearchByName);
    routes.Get("/bazar/offers/search/rarity", SearchByRarity);
}
} // namespace

SANDBOX_ROUTES(AddBazaarRoutes);
} // namespace Sandbox
