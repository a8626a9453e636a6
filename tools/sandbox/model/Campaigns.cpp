/*
 * Takes a player through a campaign's map, with the progress kept in a row of "runs". `Start`
 * makes the row and visits the first node; each `Move` then checks for an unwon battle and for a
 * path, takes energy, and records a visit with its battle or rewards. The last node leads to
 * `Finish`, while `Withdraw` drops the run without payment. A battle's outcome is not copied into
 * the run: `PendingBattle` and `Describe` ask `Battles` for it each time. The tutorial starts by
 * itself through the `HeroChosen` hook.
 */
#include "sandbox/model/Campaigns.h"

#include "sandbox/model/Accounts.h"
#include "sandbox/model/Battles.h"
#include "sandbox/model/Brigades.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Hooks.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Stats.h"

#include <algorithm>

namespace Sandbox::Campaigns
{
namespace
{
// Both chests lie among the player's items during a run, and are turned into gold and tickets only
// in `Finish`.
constexpr auto Coffer = "Coffer";
constexpr auto Reliquary = "Reliquary";
constexpr int GoldPerLevel = 100;
constexpr int GoldPerCoffer = 250;
// Raises the level of the whole band around a boss, not just the boss's own.
constexpr int BossLevels = 2;
/// What lies beside the coffer, by the node's place on the map.
constexpr std::array Supplies{"Healing Salve", "Trail Tonic", "Honey Brew", Reliquary, "Dawn Feather", "War Horn"};

// The tutorial is whichever campaign the content lists first; `Career` relies on the same order.
const Content::Campaign& Tutorial()
{
    return Content::Campaigns().front();
}

const Content::Campaign& CampaignOf(const Json& run)
{
    return Content::FindCampaign(run.at("campaign_id"));
}

std::vector<std::string> CompletedBy(World& world, const std::string& accountId)
{
    // The key appears with the first completed campaign; until then this gives an empty list.
    return Accounts::Get(world, accountId).value("completed_campaigns", std::vector<std::string>());
}

// Heals every character of the account, not just those in the run's brigade.
void Heal(World& world, const std::string& accountId)
{
    for (Json* character : Characters::AllOf(world, accountId))
        character->at("current_stats")["currentHP"] = character->at("current_stats").at("HP");
}

/// Returns how many the player held.
int TakeAll(World& world, const std::string& accountId, const std::string& chest)
{
    const int count = Items::Count(world, accountId, chest);
    if (count > 0)
        Items::Spend(world, accountId, chest, count);
    return count;
}

// Grants the item at once; the returned record only reports it. `original` names what the item was
// made from, as with a ticket that came out of a reliquary, and defaults to the item itself.
Json Reward(World& world, const Json& run, const std::string& type, int amount, const std::string& original = {})
{
    Items::Grant(world, run.at("user_id"), type, amount);
    return {{"original_item_id", Content::Item(original.empty() ? type : original).at("id")},
            {"item_id", Content::Item(type).at("id")},
            {"amount", amount}};
}

// Sets the current node and adds the visit together, so the last visit is the one to the current
// node, as `PendingBattle` expects. The returned reference holds until another visit is added.
Json& Visit(World& world, Json& run, const Json& node)
{
    run["current_node_id"] = node.at("id");
    return run["visited_nodes"].emplace_back(Json{
        {"id", world.NewId()}, {"node_id", node.at("id")}, {"battle_id", nullptr}, {"rewards_granted", Json::array()}});
}

std::string Ambush(World& world, const Json& run, bool boss)
{
    const auto& campaign = CampaignOf(run);
    std::vector<std::string> types;
    if (boss)
        types.push_back(campaign.boss);
    // In a band of three with a boss, two more are drawn. The boss was added first and so stands
    // in the middle.
    while (std::ssize(types) < campaign.band)
        types.push_back(campaign.enemies.at(world.Roll(0, static_cast<int>(campaign.enemies.size()) - 1)));

    // The type is left at its default, `Campaign`, so wounds carry over from one battle of the run
    // to the next.
    Battles::Plan plan{.playerBrigadeId = run.at("brigade_id"),
                       .enemyBrigadeId =
                           Battles::MusterEnemies(world, types, campaign.level + (boss ? BossLevels : 0))};
    // A new player owns nothing to revive the hero with.
    if (&campaign == &Tutorial())
        plan.rules.playerWins = true;
    return Battles::Create(world, run.at("user_id"), plan);
}

/// Opens the chests, and returns the rewards.
Json Finish(World& world, Json& run)
{
    const std::string accountId = run.at("user_id");
    const auto& campaign = CampaignOf(run);
    run["finished"] = true;
    Heal(world, accountId);
    // A campaign played again is not listed twice.
    if (auto completed = CompletedBy(world, accountId); std::ranges::count(completed, campaign.id) == 0)
        Accounts::Get(world, accountId)["completed_campaigns"].push_back(campaign.id);

    // Each coffer is taken away as it is counted. At level 3 with two coffers this comes to 100 *
    // 3 + 250 * 2 = 800 gold.
    const int gold = GoldPerLevel * campaign.level + GoldPerCoffer * TakeAll(world, accountId, Coffer);
    auto rewards = Json::array({Reward(world, run, Content::Gold, gold)});
    if (const int reliquaries = TakeAll(world, accountId, Reliquary); reliquaries > 0)
        rewards.push_back(Reward(world, run, "Pact Ticket", reliquaries, Reliquary));
    return rewards;
}

void StartTutorial(World& world, const std::string& accountId, const std::string& brigadeId)
{
    Start(world, accountId, Tutorial().id, brigadeId);
}
} // namespace

SANDBOX_HOOK(HeroChosen, StartTutorial);

Json* Active(World& world, const std::string& accountId)
{
    // `Start` refuses a second run while one is unfinished, so the first one found is the only
    // one.
    for (Json* run : world.Where("runs", "user_id", accountId))
        if (!run->at("finished"))
            return run;
    return nullptr;
}

const Json& CurrentNode(const Json& run)
{
    if (const Json* node = CampaignOf(run).Node(run.at("current_node_id")))
        return *node;
    throw Refusal("Node not found", 404);
}

std::string PendingBattle(World& world, const Json& run)
{
    // The last visit is enough: `Move` lets nobody past an unwon battle, so the earlier ones are
    // won.
    const auto& id = run.at("visited_nodes").back().at("battle_id");
    // A lost battle is pending just like an unfought one. The null test must come first, since a
    // visit without a battle has no id to look up.
    return id.is_null() || Battles::OutcomeOf(world, id) == Battles::Outcome::Won ? "" : id.get<std::string>();
}

Json Describe(World& world, const Json& run)
{
    auto progress = run;
    for (auto& visit : progress.at("visited_nodes"))
    {
        // Both stay null for a visit without a battle. For an unfought one "battle_resolved"
        // becomes false and "battle_won" stays null.
        visit.update({{"battle_resolved", nullptr}, {"battle_won", nullptr}});
        if (visit.at("battle_id").is_null())
            continue;
        const auto outcome = Battles::OutcomeOf(world, visit.at("battle_id"));
        visit["battle_resolved"] = outcome != Battles::Outcome::Unfought;
        if (outcome != Battles::Outcome::Unfought)
            visit["battle_won"] = outcome == Battles::Outcome::Won;
    }
    return progress;
}

Json Career(World& world, const std::string& accountId)
{
    const auto completed = CompletedBy(world, accountId);
    const auto& all = Content::Campaigns();
    // Skips the tutorial, and picks the first of the others that is not completed, even if it is
    // the one under way.
    const auto next = std::find_if(all.begin() + 1, all.end(),
                                   [&](const auto& each) { return std::ranges::count(completed, each.id) == 0; });
    const Json* run = Active(world, accountId);
    return {{"completed_campaign_ids", completed},
            {"active_campaign_id", run ? run->at("campaign_id") : Json("")},
            {"next_campaign_id", next == all.end() ? "" : next->id}};
}

Json& Start(World& world, const std::string& accountId, const std::string& campaignId, const std::string& brigadeId)
{
    const auto& campaign = Content::FindCampaign(campaignId);
    // All refusals come before the first change, so a failed start neither heals anyone nor drops
    // an earlier run.
    if (Active(world, accountId))
        throw Refusal("Another campaign is under way");
    if (Brigades::Owned(world, accountId, brigadeId).at("assignments").empty())
        throw Refusal("This brigade is empty");
    // Only finished runs can be left at this point. Dropping them keeps one row per campaign for
    // each account.
    for (const Json* earlier : world.Where("runs", "user_id", accountId))
        if (earlier->at("campaign_id") == campaignId)
            world.Table("runs").erase(earlier->at("id").get<std::string>());

    Heal(world, accountId);
    auto& run = world.Insert(
        "runs", {{"user_id", accountId}, {"campaign_id", campaignId}, {"brigade_id", brigadeId}, {"finished", false}});
    Visit(world, run, campaign.nodes.front());
    return run;
}

Json OpenMoves(World& world, const Json& run)
{
    auto moves = Json::array();
    // No way leads on from a node until its battle is won.
    if (!PendingBattle(world, run).empty())
        return moves;
    for (const auto& edge : CurrentNode(run).at("outgoing"))
        moves.push_back({{"node_id", edge.at("to_node_id")},
                         {"node_type", CampaignOf(run).Node(edge.at("to_node_id"))->at("node_type")}});
    return moves;
}

Json Move(World& world, Json& run, const std::string& nodeId)
{
    // `OpenMoves` would be empty here as well, but this way the player is told the real reason.
    if (!PendingBattle(world, run).empty())
        throw Refusal("Win the battle here before you move on");
    const auto moves = OpenMoves(world, run);
    if (std::ranges::none_of(moves, [&](const Json& move) { return move.at("node_id") == nodeId; }))
        throw Refusal("No path leads there");
    // Energy is taken only after both refusals and before the visit is recorded, so a move turned
    // down above costs nothing.
    Stats::Spend(world, run.at("user_id"), Stats::Energy, 1);

    const auto& node = *CampaignOf(run).Node(nodeId);
    const std::string type = node.at("node_type");
    auto& visit = Visit(world, run, node);
    auto rewards = Json::array();
    if (type == "Enemy" || type == "Boss")
        visit["battle_id"] = Ambush(world, run, type == "Boss");
    else if (type == "Reward")
    {
        // The place on the map decides the supply, so a node offers the same one in every run: x 4
        // and y 3 give 7 % 6 = 1, a Trail Tonic.
        const auto place = node.at("x").get<std::size_t>() + node.at("y").get<std::size_t>();
        rewards.push_back(Reward(world, run, Coffer, 1));
        rewards.push_back(Reward(world, run, Supplies.at(place % Supplies.size()), 1));
    }
    else if (type == "Last")
        rewards = Finish(world, run);
    // The visit keeps only the item ids; the amounts are in the reply alone.
    for (const auto& reward : rewards)
        visit["rewards_granted"].push_back(reward.at("item_id"));

    // The moves are worked out after the battle is set, so the list is empty on arrival at an
    // enemy.
    return {{"node_type", type},
            {"battle_id", visit.at("battle_id")},
            {"campaign_finished", run.at("finished")},
            {"current_node_id", nodeId},
            {"available_moves", OpenMoves(world, run)},
            {"rewards", rewards}};
}

void Withdraw(World& world, const Json& run)
{
    const std::string accountId = run.at("user_id");
    Heal(world, accountId);
    // The chests are taken without a reward. Left with the player, they would be paid out at the
    // end of the next run.
    for (const char* chest : {Coffer, Reliquary})
        TakeAll(world, accountId, chest);
    // The row goes last, because `run` may refer to it and is read up to here. The campaign is not
    // added to the completed ones.
    world.Table("runs").erase(run.at("id").get<std::string>());
}
} // namespace Sandbox::Campaigns
