#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/CampaignScene/CampaignState.h"
#include "Scenes/CampaignScene/Map/CampaignGraph.h"
#include "Scenes/CampaignScene/Map/EdgeView.h"

namespace Vessalin
{
class NodeView;

/// The campaign's map: the nodes near the player, their states and the hero's marker.
class GraphManager : public SceneObject
{
public:
    /// Once for a scene, on the run's current node or else the start. The run is read at every redraw, and both
    /// must last as long as the map.
    void BuildGraph(const CampaignGraph& graph, const CampaignState& state);
    /// Jumps there.
    void SetCurrentNode(const GraphNode& node);
    /// Walks the marker there, and only then redraws.
    void MoveTo(const GraphNode& target);
    void RefreshUI() const;
    /// The area's backdrop and mist, which the stored campaign's id already tells before its map has come.
    void ApplyBiome(const std::string& campaignId) const;

    Event<const GraphNode*> OnNodeTapped;

private:
    struct DrawnNode;

    struct DrawnEdge
    {
        EdgeView line;
        const DrawnNode* target;
    };

    struct DrawnNode
    {
        void SetActive(bool active) const;

        const GraphNode* node = nullptr;
        std::shared_ptr<NodeView> view;
        /// Those that start here; drawn once the node is first shown.
        std::vector<DrawnEdge> edges;
        bool edgesDrawn = false;
    };

    /// Where a node and the first of its edges come in the campaign's order, which is the order they are drawn in.
    struct Rank
    {
        int node = 0;
        int firstEdge = 0;
    };

    void OnFrame() override;
    void RankNodes(const CampaignGraph& graph);
    DrawnNode& ViewOf(const GraphNode& node);
    DrawnNode& WithEdges(const GraphNode& node);
    void SpawnPlayerMarker();
    void RefreshVisibleNodes();
    Task<> MoveRoutine(const GraphNode* target);
    Vec2 GridToUI(const GraphNode& node) const { return node.GridPos() * spacing; }

    Element mapRoot = Bind("mapRoot");
    Element edgeContainer = Bind("edgeContainer");
    Element nodeContainer = Bind("nodeContainer");
    Picture background = Bind("background");
    Picture mist = Bind("mist");
    Template nodePrefab = Bind("nodePrefab");
    Template edgePrefab = Bind("edgePrefab");
    Template playerMarkerPrefab = Bind("playerMarkerPrefab");
    float spacing = Setting("spacing", 200.0F);

    const CampaignState* run = nullptr;
    /// The marker's node, once its walk has ended.
    const GraphNode* currentNode = nullptr;
    std::map<const GraphNode*, Rank> ranks;
    /// Only the nodes that have come near the player, or that a line from one of those leads to: a large campaign
    /// costs its opening only what shows.
    OrderedMap<const GraphNode*, DrawnNode> drawn;
    /// The ranks of what has been drawn so far, in order.
    std::vector<int> drawnNodeRanks;
    std::vector<int> drawnEdgeRanks;
    /// All that a frame or a redraw touches, however large the map.
    std::vector<const DrawnNode*> shown;
    Element playerMarker;
    Routine walk{this};
};
} // namespace Vessalin
