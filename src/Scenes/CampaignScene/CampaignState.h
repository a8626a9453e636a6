#pragma once

#include "DataManager/Models/Campaign.h"
#include "Scenes/CampaignScene/CampaignRecords.h"

#include <algorithm>

namespace Vessalin
{
struct GraphNode;

/// The running campaign, as the scene knows it.
struct CampaignState
{
    bool CanMoveTo(const std::string& nodeId) const
    {
        return std::ranges::count(availableMoves, nodeId, &MoveOption::node_id) > 0;
    }

    /// Null for a node that has not been reached.
    const VisitedNode* VisitOf(const std::string& nodeId) const
    {
        const auto found = std::ranges::find(progress.visited_nodes, nodeId, &VisitedNode::node_id);
        return found == progress.visited_nodes.end() ? nullptr : &*found;
    }

    CampaignData campaign;
    PlayerCampaignProgress progress;
    /// Null when the backend names a node that the map lacks.
    const GraphNode* currentNode = nullptr;
    std::vector<MoveOption> availableMoves;
};
} // namespace Vessalin
