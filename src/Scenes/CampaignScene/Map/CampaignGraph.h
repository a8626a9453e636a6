#pragma once

#include "Engine/Math.h"
#include "Scenes/CampaignScene/CampaignRecords.h"

#include <set>

namespace Vessalin
{
struct GraphNode
{
    Vec2 GridPos() const { return {static_cast<float>(data.x), static_cast<float>(data.y)}; }

    NodeData data;
    std::vector<const GraphNode*> outgoing;
    std::vector<const GraphNode*> incoming;
};

/// A campaign's nodes, linked by those of their outgoing edges that lead to a node.
class CampaignGraph
{
public:
    /// The least and the greatest grid positions.
    struct Bounds
    {
        Vec2 Center() const { return (min + max) * 0.5F; }

        Vec2 min;
        Vec2 max;
    };

    explicit CampaignGraph(const CampaignData& campaign);
    CampaignGraph(const CampaignGraph&) = delete;
    CampaignGraph& operator=(const CampaignGraph&) = delete;

    /// In the backend's order.
    const OrderedMap<std::string, GraphNode>& GetAllNodes() const { return nodes; }
    const GraphNode* GetNode(const std::string& id) const { return nodes.Find(id); }
    /// The first that nothing leads to, or else the first; null without nodes.
    const GraphNode* FindStartNode() const;
    Bounds GetBounds() const;

    /// Follows the links in both directions.
    static std::set<const GraphNode*> GetNodesWithinDepth(const GraphNode& start, int depth);

private:
    OrderedMap<std::string, GraphNode> nodes;
};
} // namespace Vessalin
