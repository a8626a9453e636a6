// The blood crypt and the trees of its familiars. Unlike all others, these replies have camelCase keys.

#include "sandbox/Routes.h"
#include "sandbox/model/BloodTrees.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"

namespace Sandbox
{
namespace
{
constexpr auto Relic = "Blood Relic";
constexpr int RelicsPerFragment = 5;
constexpr int MostFragmentsAtOnce = 100'000;

// Fragments are found by name alone: the path "Feral" gives "Feral Soul Fragment", which must be
// the item's exact name in the content.
std::string FragmentOf(const std::string& path)
{
    return path + " Soul Fragment";
}

// In Blood Relics, for the first stage of the path.
int PriceOf(const std::string& path)
{
    return path == "Feral" ? 800 : 150;
}

Json DescribeStages(const std::string& path)
{
    auto stages = Json::array();
    // Kept in a variable because the loop walks a part of it, which must not belong to a temporary
    // that is already gone. The order of the types is kept, and Catalog takes the first as the
    // starting familiar, so the first stage must come first.
    const auto paths = Content::BloodPaths();
    for (const auto& type : paths.at(path))
        stages.push_back({{"id", type.at("id")},
                          {"name", type.at("characterName")},
                          {"rarity", Content::RarityNames.at(type.at("rarity").get<int>() - 1)},
                          {"stage", type.at("evolution_stage")},
                          {"maxStage", type.at("evolution_max_stage")}});
    return stages;
}

std::string PathOf(const Json& type)
{
    // The refusal comes before the path is read. PurchaseFamiliar and Familiar both rely on it to
    // turn away ordinary familiars.
    if (!type.at("is_blood_linked"))
        throw Refusal("This familiar is not blood-linked");
    return type.at("blood_linked_path");
}

// Gives the id of the first familiar found on the path, whatever its stage, or a JSON null if
// there is none. The path is read from the type of every familiar owned, so ordinary types need
// that key as well.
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
        const auto stages = DescribeStages(path);
        // The null for a path not owned goes into the reply as it is, next to "owned": false.
        const auto ownedId = OwnedOnPath(call.world, accountId, path);
        entries.push_back({{"bloodLinkedPath", path},
                           {"owned", !ownedId.is_null()},
                           {"ownedCharacterId", ownedId},
                           {"startingCharacter", stages.at(0)},
                           {"evolutionPath", stages},
                           {"bloodRelicPrice", PriceOf(path)},
                           {"soulFragment",
                            {{"id", Content::Item(FragmentOf(path)).at("id")},
                             {"name", FragmentOf(path)},
                             {"exchangePrice", RelicsPerFragment},
                             {"balance", Items::Count(call.world, accountId, FragmentOf(path))}}}});
    }
    return {{"entries", entries},
            {"bloodRelicId", Content::Item(Relic).at("id")},
            {"bloodRelicName", "Blood Relics"},
            {"bloodRelicBalance", Items::Count(call.world, accountId, Relic)},
            {"gold", Items::Count(call.world, accountId, Content::Gold)}};
}

Reply PurchaseFamiliar(Call& call)
{
    const auto accountId = call.AccountId();
    const auto& type = Content::Character(call.Param("type"));
    const auto path = PathOf(type);
    // Only first stages are sold, and only one familiar for each path: an evolved one blocks the
    // purchase just as its first stage would.
    if (type.at("evolution_stage") != 1 || !OwnedOnPath(call.world, accountId, path).is_null())
        throw Refusal("The crypt does not offer you this familiar");
    // Room is checked before the relics are spent, so a full roster costs the player nothing.
    Characters::RequireRoom(call.world, accountId);
    Items::Spend(call.world, accountId, Relic, PriceOf(path));
    // The familiar is granted while the reply is being built, after the payment, and the balance
    // is the one left over.
    return {{"characterId", Characters::Grant(call.world, accountId, type.at("id")).at("id")},
            {"characterName", type.at("characterName")},
            {"bloodLinkedPath", path},
            {"stage", 1},
            {"bloodRelicCost", PriceOf(path)},
            {"bloodRelicBalance", Items::Count(call.world, accountId, Relic)}};
}

Reply Exchange(Call& call)
{
    const auto accountId = call.AccountId();
    const auto fragment = FragmentOf(call.Param("path"));
    const int quantity = call.QueryInt("quantity", 1);
    // Must come before the multiplication: the largest quantity costs 100,000 * 5 = 500,000
    // relics, well within an int, and a negative one would turn the price round.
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

/// The caller's familiar that a request names.
struct Familiar
{
    // Members are initialized in the order they are declared below, not in the order written here.
    // The character needs the world and the account, and the path needs the character, so the
    // declarations must not be rearranged. A familiar that is not blood-linked is refused during
    // construction, before any handler goes on.
    explicit Familiar(Call& call)
        : world(call.world),
          accountId(call.AccountId()),
          character(Characters::Owned(world, accountId, call.Param("id")))
    {
    }

    // The nodes are asked for anew on each call, and the one found is returned as a copy. Its
    // state is thus that of the moment of the call and does not follow a later Book.
    Json Node(const std::string& nodeId) const
    {
        for (const auto& node : BloodTrees::Nodes(world, character))
            if (node.at("nodeId") == nodeId)
                return node;
        throw Refusal("Node not found", 404);
    }

    /// Purchases or unboosts the node, and answers with the balances afterwards.
    Json Book(const Json& node, bool purchase) const
    {
        const std::string paid = purchase ? "Cost" : "Refund";
        Json reply{
            {"characterId", character.at("id")}, {"nodeId", node.at("nodeId")}, {"treeType", node.at("treeType")}};
        // The pairs give the stems of the keys. For gold, the amount is read from "goldCost" and
        // reported as "goldCost" on purchase or "goldRefund" on return, with "goldBalance" beside
        // it.
        for (const auto& [key, item] :
             {std::pair<std::string, std::string>{"gold", Content::Gold}, {"soulFragment", FragmentOf(path)}})
        {
            // A return also reads the cost, so the player gets the full price back.
            const int amount = node.at(key + "Cost");
            if (purchase)
                Items::Spend(world, accountId, item, amount);
            else
                Items::Grant(world, accountId, item, amount);
            reply.update({{key + paid, amount}, {key + "Balance", Items::Count(world, accountId, item)}});
        }
        // Marked only after both amounts are booked, so a node that cannot be paid for is not
        // marked as purchased.
        BloodTrees::SetPurchased(world, character, node, purchase);
        return reply;
    }

    World& world;
    std::string accountId;
    // Refers to the row in the world, so even a const Familiar can change the character, as Evolve
    // does.
    Json& character;
    std::string path = PathOf(Characters::TypeOf(character));
};

Reply Progression(Call& call)
{
    const Familiar familiar(call);
    const auto& type = Characters::TypeOf(familiar.character);
    Json reply{{"characterId", familiar.character.at("id")},
               {"characterName", type.at("characterName")},
               {"bloodLinkedPath", familiar.path},
               {"currentStage", type.at("evolution_stage")},
               {"evolutionPath", DescribeStages(familiar.path)},
               {"statsTree", {{"treeType", "Stats"}}},
               {"skillsTree", {{"treeType", "Skills"}}},
               {"gold", Items::Count(call.world, familiar.accountId, Content::Gold)},
               {"soulFragmentName", FragmentOf(familiar.path)},
               {"soulFragmentId", Content::Item(FragmentOf(familiar.path)).at("id")},
               {"soulFragmentBalance", Items::Count(call.world, familiar.accountId, FragmentOf(familiar.path))},
               {"evolutionAvailability", BloodTrees::Evolution(call.world, familiar.character)}};
    // Each node goes to one of two trees, and any type other than "Stats" counts as skills. The
    // "nodes" array comes into being with its first node, so an empty tree has no such key.
    for (const auto& node : BloodTrees::Nodes(call.world, familiar.character))
        reply[node.at("treeType") == "Stats" ? "statsTree" : "skillsTree"]["nodes"].push_back(node);
    return reply;
}

Reply PurchaseNode(Call& call, const char* tree)
{
    const Familiar familiar(call);
    const auto node = familiar.Node(call.Param("node"));
    // The tree comes from the route, so a skill node cannot be bought through the stats route. The
    // rarity upgrade is left to Evolve, which also changes the familiar's type.
    if (node.at("treeType") != tree || node.at("state") != "available" || node.at("nodeType") == "RarityUpgrade")
        throw Refusal("This node cannot be purchased");
    return familiar.Book(node, true);
}

Reply Unboost(Call& call)
{
    const Familiar familiar(call);
    const auto node = familiar.Node(call.Param("node"));
    // Evolutions and double skills are final: once bought, they cannot be given back.
    if (node.at("state") != "purchased" || node.at("nodeType") == "RarityUpgrade" ||
        node.at("nodeType") == "DoubleSkill")
        throw Refusal("This node cannot be unboosted");
    auto reply = familiar.Book(node, false);

    // Looks the node up again each time, so it sees the tree as it is after the return above.
    // Using the states read before it would still count the returned node as purchased.
    const auto isPurchased = [&](const Json& nodeId) { return familiar.Node(nodeId).at("state") == "purchased"; };
    // A purchased node with prerequisites needs at least one of them to remain purchased. If C
    // follows A and B and all are purchased, returning A is accepted because B still holds C;
    // returning B after that is refused. Nodes without prerequisites depend on nothing and are
    // passed over.
    for (const auto& other : BloodTrees::Nodes(call.world, familiar.character))
        if (const auto& before = other.at("prerequisites"); other.at("state") == "purchased" && !before.empty() &&
                                                            std::none_of(before.begin(), before.end(), isPurchased))
            throw Refusal("A purchased node depends on this one");
    return reply;
}

Reply Evolve(Call& call)
{
    const Familiar familiar(call);
    // The verdict also names the node to pay for, which is why neither the route nor the body
    // gives one.
    const auto verdict = BloodTrees::Evolution(call.world, familiar.character);
    if (!verdict.at("available"))
        throw Refusal("This familiar cannot evolve now");
    // Paid and marked while the row still has its old type, the one for which the verdict was
    // reached.
    auto reply = familiar.Book(familiar.Node(verdict.at("nodeId")), true);

    // The next type has to be read before the row changes, or it would be the one after that.
    const auto& next = Content::Character(Characters::TypeOf(familiar.character).at("nextEvolution"));
    familiar.character["character_data_id"] = next.at("id");
    // Needs the new type in the row, so it follows the assignment. The row keeps its id, and the
    // familiar stays the same one to its owner.
    Characters::Recalculate(call.world, familiar.character);
    reply.update({{"characterName", next.at("characterName")},
                  {"bloodLinkedPath", familiar.path},
                  {"currentStage", next.at("evolution_stage")},
                  {"evolutionNodeId", verdict.at("nodeId")}});
    return reply;
}

void AddBloodRoutes(Routes& routes)
{
    routes.Get("/characters/blood-crypt", Catalog);
    routes.Post("/characters/blood-crypt/purchase/{type}", PurchaseFamiliar);
    routes.Post("/characters/blood-crypt/exchange/{path}", Exchange);
    routes.Get("/characters/{id}/blood-linked", Progression);
    // Both trees share one handler, and the route alone decides which tree's nodes it accepts.
    routes.Post("/characters/{id}/blood-linked/stats/{node}", [](Call& call) { return PurchaseNode(call, "Stats"); });
    routes.Post("/characters/{id}/blood-linked/skills/{node}", [](Call& call) { return PurchaseNode(call, "Skills"); });
    routes.Post("/characters/{id}/blood-linked/unboost/{node}", Unboost);
    routes.Post("/characters/{id}/blood-linked/evolve", Evolve);
}
} // namespace

SANDBOX_ROUTES(AddBloodRoutes);
} // namespace Sandbox
