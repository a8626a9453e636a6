/*
 * Describes a player's run through a campaign: the progress record lists the visited nodes, and a
 * node can carry a battle that is still to be settled.
 */
#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
struct VisitedNode
{
    /// A lost battle stays pending, so that it is offered again.
    bool HasPendingBattle() const { return battle_id && (battle_resolved == false || battle_won == false); }

    std::string id;
    std::string node_id;
    std::optional<std::string> battle_id;
    // Unset differs from false here: a node with a battle but with both flags unset does not count
    // as pending.
    std::optional<bool> battle_won;
    std::optional<bool> battle_resolved;
    std::vector<std::string> rewards_granted;
    RECORD_FIELDS(id, node_id, battle_id, battle_won, battle_resolved, rewards_granted)
};

struct PlayerCampaignProgress
{
    std::string id;
    std::string user_id;
    std::string campaign_id;
    std::string brigade_id;
    std::string current_node_id;
    std::optional<bool> finished;
    std::vector<VisitedNode> visited_nodes;
    RECORD_FIELDS(id, user_id, campaign_id, brigade_id, current_node_id, finished, visited_nodes)
};
} // namespace Vessalin
