#pragma once

#include "sandbox/content/Campaigns.h"

/// The table "runs": a player's way through a campaign. Its rows are the progress that the client is sent, but for
/// how the battles went. A finished run stays until its campaign is started again.
namespace Sandbox::Campaigns
{
/// The run under way, or null. It names its "campaign_id", "brigade_id" and "current_node_id".
Json* Active(World& world, const std::string& accountId);
/// The node on which the player stands, with its "id" and "node_type".
const Json& CurrentNode(const Json& run);
/// The battle of that node while it has not been won; empty otherwise.
std::string PendingBattle(World& world, const Json& run);
Json Describe(World& world, const Json& run);
Json Career(World& world, const std::string& accountId);

/// Heals the player's characters. Refuses while another run is under way.
Json& Start(World& world, const std::string& accountId, const std::string& campaignId, const std::string& brigadeId);
/// None while a battle is pending.
Json OpenMoves(World& world, const Json& run);
/// Costs one energy. Returns what the client is told of the arrival.
Json Move(World& world, Json& run, const std::string& nodeId);
/// Gives the run up, and its chests with it.
void Withdraw(World& world, const Json& run);
} // namespace Sandbox::Campaigns
