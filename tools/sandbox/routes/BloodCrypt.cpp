// The blood crypt, which sells the first familiar of each blood-linked path. Unlike all others, these replies have
// camelCase keys.

#include "sandbox/Routes.h"
#include "sandbox/model/BloodPaths.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"

namespace Sandbox
{
namespace
{
// This is the item name that relics are priced, spent and counted under, so it must match the item
// data; the catalog shows the player a separate plural form.
constexpr auto Relic = "Blood Relic";
constexpr int RelicsPerFragment = 5;
// At this limit an exchange costs 100,000 * 5 = 500,000 relics, so the multiplication in Exchange
// stays well inside an int.
constexpr int MostFragmentsAtOnce = 100'000;

// Catalog quotes and PurchaseFamiliar charges through this one function, so the two prices cannot
// drift apart. Every path but "Feral" costs 150.
int PriceOf(const std::string& path)
{
    return path == "Feral" ? 800 : 150;
}

// Gives the id of the first character found on the path, whatever its evolution stage, or JSON
// null if there is none. Both callers test the result with is_null().
Json OwnedOnPath(World& world, const std::string& accountId, const std::string& path)
{
    for (const Json* character : Characters::AllOf(world, accountId))
        if (Characters::TypeOf(*character).at("blood_linked_path") == path)
            return character->at("id");
    return nullptr;
}

Reply Catalog(Call& call)
{
    const auto accountId = call.AccountId();
    auto entries = Json::array();
    for (const auto& [path, types] : Content::BloodPaths())
    {
        // The first stage is offered as the starting character, so a path must describe at least
        // one stage or at(0) throws.
        const auto stages = BloodPaths::DescribeStages(path);
        const auto ownedId = OwnedOnPath(call.world, accountId, path);
        entries.push_back({{"bloodLinkedPath", path},
                           {"owned", !ownedId.is_null()},
                           {"ownedCharacterId", ownedId},
                           {"startingCharacter", stages.at(0)},
                           {"evolutionPath", stages},
                           {"bloodRelicPrice", PriceOf(path)},
                           {"soulFragment",
                            {{"id", Content::Item(BloodPaths::FragmentOf(path)).at("id")},
                             {"name", BloodPaths::FragmentOf(path)},
                             {"exchangePrice", RelicsPerFragment},
                             {"balance", Items::Count(call.world, accountId, BloodPaths::FragmentOf(path))}}}});
    }
    return {{"entries", entries},
            {"bloodRelicId", Content::Item(Relic).at("id")},
            {"bloodRelicName", "Blood Relics"},
            {"bloodRelicBalance", Items::Count(call.world, accountId, Relic)},
            {"gold", Items::Count(call.world, accountId, Content::Gold)}};
}

// Sells one familiar per path. Only stage 1 types are for sale, and a familiar that has since
// evolved still occupies its path, so the player cannot buy a second one there.
Reply PurchaseFamiliar(Call& call)
{
    const auto accountId = call.AccountId();
    const auto& type = Content::Character(call.Param("type"));
    const auto path = BloodPaths::PathOf(type);
    if (type.at("evolution_stage") != 1 || !OwnedOnPath(call.world, accountId, path).is_null())
        throw Refusal("The crypt does not offer you this familiar");
    // Room is checked before the relics are spent, so that a player is not charged for a familiar
    // that has no place to go.
    Characters::RequireRoom(call.world, accountId);
    Items::Spend(call.world, accountId, Relic, PriceOf(path));
    // The stage in this reply can be a constant because the check above lets only stage 1 through.
    return {{"characterId", Characters::Grant(call.world, accountId, type.at("id")).at("id")},
            {"characterName", type.at("characterName")},
            {"bloodLinkedPath", path},
            {"stage", 1},
            {"bloodRelicCost", PriceOf(path)},
            {"bloodRelicBalance", Items::Count(call.world, accountId, Relic)}};
}

// Turns relics into the soul fragments of one path. Without a quantity in the query it exchanges
// for a single fragment; three fragments cost 3 * 5 = 15 relics.
Reply Exchange(Call& call)
{
    const auto accountId = call.AccountId();
    const auto fragment = BloodPaths::FragmentOf(call.Param("path"));
    const int quantity = call.QueryInt("quantity", 1);
    // This must come before the multiplication below: a negative quantity would make a negative
    // price, and a huge one would overflow.
    if (quantity <= 0 || quantity > MostFragmentsAtOnce)
        throw Refusal("The quantity is out of range", 422);
    Items::Spend(call.world, accountId, Relic, quantity * RelicsPerFragment);
    const auto& stack = Items::Grant(call.world, accountId, fragment, quantity);
    return {{"bloodLinkedPath", call.Param("path")},
            {"soulFragmentId", stack.at("item_data_id")},
            {"soulFragmentName", fragment},
            {"quantity", quantity},
            {"exchangePrice", RelicsPerFragment},
            {"bloodRelicCost", quantity * RelicsPerFragment},
            {"bloodRelicBalance", Items::Count(call.world, accountId, Relic)},
            {"soulFragmentBalance", stack.at("count")}};
}

void AddBloodCryptRoutes(Routes& routes)
{
    routes.Get("/characters/blood-crypt", Catalog);
    routes.Post("/characters/blood-crypt/purchase/{type}", PurchaseFamiliar);
    routes.Post("/characters/blood-crypt/exchange/{path}", Exchange);
}
} // namespace

SANDBOX_ROUTES(AddBloodCryptRoutes);
} // namespace Sandbox
