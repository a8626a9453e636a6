/*
 * Builds a graph from the campaign's node list and answers where it starts, how far it extends and
 * what lies near a node. The links are pointers to the map's own elements, so those must keep
 * their addresses, and a copied graph would point into the one it came from.
 */
#include "Scenes/CampaignScene/Map/CampaignGraph.h"

#include <algorithm>
#include <utility>

namespace Vessalin
{
CampaignGraph::CampaignGraph(const CampaignData& campaign)
{
    // Every node must be in the map before linking starts, since an edge may lead to a node that
    // comes later in the list. If an id occurs twice, the later data wins.
    for (const auto& data : campaign.nodes)
        nodes[data.id].data = data;
    for (auto& [id, node] : nodes)
        for (const auto& edge : node.data.outgoing)
            if (auto* target = nodes.Find(edge.to_node_id))
            {
                node.outgoing.push_back(target);
                target->incoming.push_back(&node);
            }
}

const GraphNode* CampaignGraph::FindStartNode() const
{
    // This asks the incoming list that came with the data, not the links built by the constructor.
    for (const auto& [id, node] : nodes)
        if (node.data.incoming.empty())
            return &node;
    return nodes.empty() ? nullptr : &nodes.begin()->second;
}

CampaignGraph::Bounds CampaignGraph::GetBounds() const
{
    if (nodes.empty())
        return {};
    const auto first = nodes.begin()->second.GridPos();
    // Starting from a real node keeps the origin out of the bounds when no node lies there.
    Bounds bounds{first, first};
    for (const auto& [id, node] : nodes)
    {
        const auto [x, y] = node.GridPos();
        bounds.min = {std::min(bounds.min.x, x), std::min(bounds.min.y, y)};
        bounds.max = {std::max(bounds.max.x, x), std::max(bounds.max.y, y)};
    }
    return bounds;
}

std::set<const GraphNode*> CampaignGraph::GetNodesWithinDepth(const GraphNode& start, int depth)
{
    std::set<const GraphNode*> reached{&start};
    std::vector<const GraphNode*> frontier{&start};
    // Each step empties the frontier and refills it with neighbours not reached before, so loops
    // in the graph end by themselves. In a chain A, B, C, D, a depth of 2 from A yields A, B and
    // C, and a depth of 0 yields A alone.
    for (int step = 0; step < depth; ++step)
        for (const auto* node : std::exchange(frontier, {}))
            for (const auto* links : {&node->outgoing, &node->incoming})
                for (const auto* neighbour : *links)
                    if (reached.insert(neighbour).second)
                        frontier.push_back(neighbour);
    return reached;
}
} // namespace Vessalin
