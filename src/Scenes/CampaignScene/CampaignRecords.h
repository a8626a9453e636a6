/*
 * Holds the plain records that the campaign scene exchanges with the backend. CampaignData
 * describes the map as nodes with their edges; a MoveRequest names a target, and the MoveResult
 * that answers it carries all that the controller needs to update its state.
 */
#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
/// Compared exactly; at a node of any other type nothing happens.
namespace NodeType
{
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view Reward = "Reward";
inline constexpr std::string_view Tournament = "Tournament";
// Ends the campaign and, like Reward, also grants the rewards in the result.
inline constexpr std::string_view Last = "Last";
} // namespace NodeType

struct EdgeData
{
    std::string from_node_id;
    std::string to_node_id;
    RECORD_FIELDS(from_node_id, to_node_id)
};

struct NodeData
{
    std::string id;
    int x = 0;
    int y = 0;
    std::string node_type;
    std::vector<EdgeData> outgoing;
    std::vector<EdgeData> incoming;
    RECORD_FIELDS(id, x, y, node_type, outgoing, incoming)
};

struct CampaignData
{
    std::string id;
    std::string name;
    std::vector<NodeData> nodes;
    RECORD_FIELDS(id, name, nodes)
};

struct MoveOption
{
    std::string node_id;
    std::string node_type;
    RECORD_FIELDS(node_id, node_type)
};

struct MoveRequest
{
    std::string target_node_id;
    RECORD_FIELDS(target_node_id)
};

struct RewardEntry
{
    /// What the node named, where the backend granted another item in its place.
    std::string original_item_id;
    std::string item_id;
    int amount = 0;
    RECORD_FIELDS(original_item_id, item_id, amount)
};

struct MoveResult
{
    std::string node_type;
    // Read on arrival at an Enemy or Boss node, to open that battle.
    std::string battle_id;
    bool campaign_finished = false;
    // If empty, the controller treats the move as not made and spends no energy.
    std::string current_node_id;
    // Replaces the earlier list of open moves as a whole.
    std::vector<MoveOption> available_moves;
    std::vector<RewardEntry> rewards;
    RECORD_FIELDS(node_type, battle_id, campaign_finished, current_node_id, available_moves, rewards)
};
} // namespace Vessalin
