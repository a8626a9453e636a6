// The two trees of a blood-linked familiar, and its evolution. Unlike all others, these replies have camelCase keys.

#include "sandbox/Routes.h"
#include "sandbox/model/BloodPaths.h"
#include "sandbox/model/BloodTrees.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"

namespace Sandbox
{
namespace
{
/// The caller's familiar that a request names.
struct Familiar
{
    // Looks the character up by account as well as by the "id" parameter, so each route that
    // builds a Familiar needs {id} in its pattern.
    explicit Familiar(Call& call)
        : world(call.world),
          accountId(call.AccountId()),
          character(Characters::Owned(world, accountId, call.Param("id")))
    {
    }

    // Asks for the nodes anew at each call and returns a copy. The copy keeps the state from
    // before a booking, while a later call sees the state after it, which Unboost relies on.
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
        // Only the reply's key changes with the direction: a purchase reports "goldCost" and a
        // refund "goldRefund".
        const std::string paid = purchase ? "Cost" : "Refund";
        Json reply{
            {"characterId", character.at("id")}, {"nodeId", node.at("nodeId")}, {"treeType", node.at("treeType")}};
        // Both currencies go through the same steps. The first of each pair is the prefix of the
        // node's and the reply's keys, the second the item to book.
        for (const auto& [key, item] : {std::pair<std::string, std::string>{"gold", Content::Gold},
                                        {"soulFragment", BloodPaths::FragmentOf(path)}})
        {
            // The amount is read from the "Cost" key for refunds too, so unboosting gives back the
            // node's full cost.
            const int amount = node.at(key + "Cost");
            if (purchase)
                Items::Spend(world, accountId, item, amount);
            else
                Items::Grant(world, accountId, item, amount);
            reply.update({{key + paid, amount}, {key + "Balance", Items::Count(world, accountId, item)}});
        }
        // The node changes state only after both currencies have been booked.
        BloodTrees::SetPurchased(world, character, node, purchase);
        return reply;
    }

    // Members are initialised in the order of their declaration: character needs world and
    // accountId, and path needs character, so this order must stay. The references let a const
    // Familiar still change the stored records, as Evolve does.
    World& world;
    std::string accountId;
    Json& character;
    // Taken once at construction, so it does not follow a later change of the character's type.
    std::string path = BloodPaths::PathOf(Characters::TypeOf(character));
};

Reply Progression(Call& call)
{
    const Familiar familiar(call);
    const auto& type = Characters::TypeOf(familiar.character);
    // Each tree starts with its type alone. The loop below creates "nodes" with the first node it
    // appends, so a tree without nodes has no such key.
    Json reply{
        {"characterId", familiar.character.at("id")},
        {"characterName", type.at("characterName")},
        {"bloodLinkedPath", familiar.path},
        {"currentStage", type.at("evolution_stage")},
        {"evolutionPath", BloodPaths::DescribeStages(familiar.path)},
        {"statsTree", {{"treeType", "Stats"}}},
        {"skillsTree", {{"treeType", "Skills"}}},
        {"gold", Items::Count(call.world, familiar.accountId, Content::Gold)},
        {"soulFragmentName", BloodPaths::FragmentOf(familiar.path)},
        {"soulFragmentId", Content::Item(BloodPaths::FragmentOf(familiar.path)).at("id")},
        {"soulFragmentBalance", Items::Count(call.world, familiar.accountId, BloodPaths::FragmentOf(familiar.path))},
        {"evolutionAvailability", BloodTrees::Evolution(call.world, familiar.character)}};
    for (const auto& node : BloodTrees::Nodes(call.world, familiar.character))
        reply[node.at("treeType") == "Stats" ? "statsTree" : "skillsTree"]["nodes"].push_back(node);
    return reply;
}

// The route fixes the tree, so a skill node cannot be bought through the stats route or the other
// way round. "RarityUpgrade" nodes are refused here; Evolve books the node that its verdict names.
Reply PurchaseNode(Call& call, const char* tree)
{
    const Familiar familiar(call);
    const auto node = familiar.Node(call.Param("node"));
    if (node.at("treeType") != tree || node.at("state") != "available" || node.at("nodeType") == "RarityUpgrade")
        throw Refusal("This node cannot be purchased");
    return familiar.Book(node, true);
}

// Refunds a node, then checks that the purchased nodes left over still hang together.
Reply Unboost(Call& call)
{
    const Familiar familiar(call);
    const auto node = familiar.Node(call.Param("node"));
    if (node.at("state") != "purchased" || node.at("nodeType") == "RarityUpgrade" ||
        node.at("nodeType") == "DoubleSkill")
        throw Refusal("This node cannot be unboosted");
    // The refund comes first because the check below has to see the trees without this node.
    auto reply = familiar.Book(node, false);

    // Each prerequisite is looked up anew, so its state already reflects the refund.
    const auto isPurchased = [&](const Json& nodeId) { return familiar.Node(nodeId).at("state") == "purchased"; };
    // One purchased prerequisite is enough to keep a node. If a node lists A and B and both are
    // purchased, A may go; if only A is, unboosting A is refused. Nodes without prerequisites
    // depend on nothing and are skipped.
    for (const auto& other : BloodTrees::Nodes(call.world, familiar.character))
        if (const auto& before = other.at("prerequisites"); other.at("state") == "purchased" && !before.empty() &&
                                                            std::none_of(before.begin(), before.end(), isPurchased))
            throw Refusal("A purchased node depends on this one");
    return reply;
}

Reply Evolve(Call& call)
{
    const Familiar familiar(call);
    const auto verdict = BloodTrees::Evolution(call.world, familiar.character);
    if (!verdict.at("available"))
        throw Refusal("This familiar cannot evolve now");
    // The node is looked up and paid for while the character still has its old type, since the
    // trees are derived from the character.
    auto reply = familiar.Book(familiar.Node(verdict.at("nodeId")), true);

    // The next type has to be read before the line below overwrites the id that leads to it.
    const auto& next = Content::Character(Characters::TypeOf(familiar.character).at("nextEvolution"));
    familiar.character["character_data_id"] = next.at("id");
    // Recalculated only now, so that it works from the new type.
    Characters::Recalculate(call.world, familiar.character);
    reply.update({{"characterName", next.at("characterName")},
                  {"bloodLinkedPath", familiar.path},
                  {"currentStage", next.at("evolution_stage")},
                  {"evolutionNodeId", verdict.at("nodeId")}});
    return reply;
}

void AddBloodLinkedRoutes(Routes& routes)
{
    routes.Get("/characters/{id}/blood-linked", Progression);
    // The tree names given here are compared with the nodes' "treeType", so the spelling must
    // match exactly.
    routes.Post("/characters/{id}/blood-linked/stats/{node}", [](Call& call) { return PurchaseNode(call, "Stats"); });
    routes.Post("/characters/{id}/blood-linked/skills/{node}", [](Call& call) { return PurchaseNode(call, "Skills"); });
    routes.Post("/characters/{id}/blood-linked/unboost/{node}", Unboost);
    routes.Post("/characters/{id}/blood-linked/evolve", Evolve);
}
} // namespace

SANDBOX_ROUTES(AddBloodLinkedRoutes);
} // namespace Sandbox
