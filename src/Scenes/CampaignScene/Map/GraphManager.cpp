/*
 * Draws the part of the campaign graph around the current node and moves the player's marker over
 * it. `SetCurrentNode` is the centre of it: it places the marker and the map, picks the nodes to
 * show, sets their states and positions everything once. Views and lines are made on first need
 * and then kept in `drawn`, while `shown` lists those in use now. Entries of `drawn` are held by
 * pointer and reference, so they must not move when others are added.
 */
#include "Scenes/CampaignScene/Map/GraphManager.h"

#include "Scenes/CampaignScene/Map/NodeView.h"
#include "Scenes/CampaignScene/Map/PlayerMarker.h"
#include "Scenes/WorldMaps/WorldDatabase.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
constexpr int VisibleDepth = 2;
constexpr float WalkSeconds = 0.4F;

/// Keeps `ranks` in order with `rank` added, and yields where it went.
int InsertRank(std::vector<int>& ranks, int rank)
{
    // With ranks 0, 3 and 7, a rank of 5 goes to index 2, which is also its sibling index. The
    // index is taken before the insertion, which may invalidate the iterator.
    const auto at = std::ranges::upper_bound(ranks, rank);
    const auto index = static_cast<int>(at - ranks.begin());
    ranks.insert(at, rank);
    return index;
}
} // namespace

REGISTER_SCENE_OBJECT(GraphManager);

void GraphManager::BuildGraph(const CampaignGraph& graph, const CampaignState& state)
{
    run = &state;
    ApplyBiome(state.campaign.id);
    const auto* start = graph.FindStartNode();
    if (!start)
        return Log::Error("Campaign {} has no nodes", state.campaign.id);
    // Both this and the marker must come before `SetCurrentNode`, which looks up ranks for each
    // view it makes and moves the marker.
    RankNodes(graph);
    SpawnPlayerMarker();
    SetCurrentNode(state.currentNode ? *state.currentNode : *start);
}

void GraphManager::ApplyBiome(const std::string& campaignId) const
{
    if (const auto* area = WorldDatabase::Instance()->GetArea(campaignId))
    {
        background.SetSprite(Sprite::Named(area->background));
        mist.SetColor(area->ambientColor);
    }
}

void GraphManager::RankNodes(const CampaignGraph& graph)
{
    Rank next;
    for (const auto& [id, node] : graph.GetAllNodes())
    {
        // For nodes with 2, 0 and 3 outgoing links, the first edges rank 0, 2 and 2. Views made
        // late can thus still be put in the campaign's order.
        ranks[&node] = next;
        ++next.node;
        next.firstEdge += static_cast<int>(node.outgoing.size());
    }
}

GraphManager::DrawnNode& GraphManager::ViewOf(const GraphNode& node)
{
    if (auto* made = drawn.Find(&node))
        return *made;
    const auto view = Instantiate<NodeView>(nodePrefab, nodeContainer);
    view->Setup(node.data, GridToUI(node));
    view->button.OnClick(this, [this, tapped = &node] { OnNodeTapped.Raise(tapped); });
    // Of two nodes in one place, the later one is in front.
    view->Self().SetSiblingIndex(InsertRank(drawnNodeRanks, ranks.at(&node).node));
    drawn.Set(&node, {.node = &node, .view = view});
    return *drawn.Find(&node);
}

GraphManager::DrawnNode& GraphManager::WithEdges(const GraphNode& node)
{
    auto& source = ViewOf(node);
    // The flag is set on the first call, so that later calls return without drawing the lines
    // twice.
    if (std::exchange(source.edgesDrawn, true))
        return source;
    int rank = ranks.at(&node).firstEdge;
    for (const auto* target : node.outgoing)
    {
        const EdgeView line{edgePrefab.Instantiate(edgeContainer)};
        line.rect.SetSiblingIndex(InsertRank(drawnEdgeRanks, rank++));
        // The target gets a view but not its own lines. Calling `WithEdges` here instead would go
        // on from node to node and draw all that can be reached.
        source.edges.push_back({line, &ViewOf(*target)});
    }
    return source;
}

void GraphManager::SpawnPlayerMarker()
{
    const auto marker = Instantiate<PlayerMarker>(playerMarkerPrefab, mapRoot);
    playerMarker = marker->Self();
    marker->Setup();
}

void GraphManager::SetCurrentNode(const GraphNode& node)
{
    currentNode = &node;
    playerMarker.SetPosition(GridToUI(node));
    // The map moves opposite to the node, which brings the node to the origin of the map's parent.
    // With a spacing of 200, a node at (2, 1) puts the marker at (400, 200) and the map at (-400,
    // -200).
    mapRoot.SetPosition(GridToUI(node) * -1);
    RefreshVisibleNodes();
    RefreshUI();
    // Lines get their place only here, so new ones are laid out at once instead of at the next
    // frame.
    OnFrame();
}

void GraphManager::MoveTo(const GraphNode& target)
{
    walk.Start([this, &target] { return MoveRoutine(&target); });
}

Task<> GraphManager::MoveRoutine(const GraphNode* target)
{
    const auto start = playerMarker.Position();
    const auto end = GridToUI(*target);
    // `currentNode` stays the old node during the walk, so a redraw in that time still marks the
    // old one as current.
    co_await Animate(WalkSeconds, [this, start, end](float t) { playerMarker.SetPosition(Lerp(start, end, t)); });
    SetCurrentNode(*target);
}

void GraphManager::RefreshVisibleNodes()
{
    const auto near = CampaignGraph::GetNodesWithinDepth(*currentNode, VisibleDepth);
    // Nodes that were shown and are no longer near get hidden first, and then the near ones are
    // shown and listed afresh.
    for (const auto* each : std::exchange(shown, {}))
        each->SetActive(near.contains(each->node));
    for (const auto* node : near)
        shown.emplace_back(&WithEdges(*node))->SetActive(true);
}

void GraphManager::RefreshUI() const
{
    for (const auto* each : shown)
    {
        const bool current = each->node == currentNode;
        const bool visited = run->VisitOf(each->node->data.id) != nullptr;
        // The order decides where states overlap: the current node comes before a reachable one,
        // and a visited node that can be entered again shows as reachable.
        if (current)
            each->view->SetCurrent();
        else if (run->CanMoveTo(each->node->data.id))
            each->view->SetReachable();
        else if (visited)
            each->view->SetVisited();
        else
            each->view->SetLocked();

        for (const auto& [line, target] : each->edges)
        {
            // This reads whether the target is active, so `RefreshVisibleNodes` has to run first
            // when the current node changes.
            line.rect.Set("fading", !target->view->Self().IsActive());
            line.rect.Set("open", current && run->CanMoveTo(target->node->data.id));
            line.rect.Set("walked", visited && run->VisitOf(target->node->data.id) != nullptr);
        }
    }
}

void GraphManager::OnFrame()
{
    // All nodes move before any line is stretched. In a single loop, a line could end where its
    // target stood a frame ago.
    for (const auto* each : shown)
        each->view->ShowAt(Time::Now());
    for (const auto* each : shown)
        for (const auto& [line, target] : each->edges)
            line.UpdateEdge(each->view->Position(), target->view->Position());
}

void GraphManager::DrawnNode::SetActive(bool active) const
{
    view->Self().SetActive(active);
    // Lines follow the node they start from, so one that leads to a hidden node stays visible and
    // can fade.
    for (const auto& edge : edges)
        edge.line.rect.SetActive(active);
}
} // namespace Vessalin
