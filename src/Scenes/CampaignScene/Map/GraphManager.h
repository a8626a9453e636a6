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
    /// Once for a scene. The run is read at every redraw, and both must last as long as the map.
    void BuildGraph(const CampaignGraph& graph, const CampaignState& state);
    /// Jumps there.
    void SetCurrentNode(const GraphNode& node);
    /// Walks the marker there, and only then redraws.
    void MoveTo(const GraphNode& target);
    void RefreshUI() const;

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
        /// Those that start here.
        std::vector<DrawnEdge> edges;
    };

    void OnFrame() override;
    void ApplyBiome(const std::string& campaignId) const;
    void SpawnViews(const CampaignGraph& graph);
    void SpawnEdges();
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
    OrderedMap<const GraphNode*, DrawnNode> drawn;
    /// All that a frame or a redraw touches, however large the map.
    std::vector<const DrawnNode*> shown;
    Element playerMarker;
    Routine walk{this};
};
} // namespace Vessalin
