/*
 * Builds a tree's page: TreeLayout gives the positions, each node gets a view, and each
 * prerequisite in the same tree gets a line. RenderTree starts from nothing every time, so callers
 * mark the selection again afterwards with ShowSelected. Taps on the node views are passed on
 * through OnNodeTapped.
 */
#include "Scenes/BloodLinked/BloodLinkedTreeView.h"

#include "Scenes/BloodLinked/BloodLinkedNodePrefab.h"
#include "Scenes/BloodLinked/TreeLayout.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BloodLinkedTreeView);

void BloodLinkedTreeView::RenderTree(const BloodLinkedProgression& progression, BloodLinkedTreeType treeType)
{
    linkParent.DestroyChildren();
    nodeParent.DestroyChildren();
    // Dropped along with the elements, so that ShowSelected does not reach views of the last
    // drawing.
    nodeEntries.clear();

    const TreeLayout layout(progression.Nodes(treeType));
    // An empty layout would still measure one pitch each way, so an empty tree is given no size at
    // all.
    tree.SetSize(progression.Nodes(treeType).empty() ? Vec2{} : layout.Size());
    for (const auto* node : progression.OrderedNodes(treeType))
    {
        // A node without grid coordinates still gets a view, but no lines to or from it.
        const auto position = layout.PositionOf(*node);
        const auto& view = nodeEntries.emplace_back(Instantiate<BloodLinkedNodePrefab>(nodePrefab, nodeParent));
        view->onSelectClick.Subscribe(this, [this](const std::string& nodeId) { OnNodeTapped.Raise(nodeId); });
        view->Setup(*node, position);

        for (const auto* prerequisite : progression.PrerequisiteNodes(*node))
            if (const auto from = layout.PositionOf(*prerequisite);
                from && position && prerequisite->treeType == treeType)
                DrawLink(*from, *position, prerequisite->IsPurchased());
    }
}

void BloodLinkedTreeView::ShowSelected(const BloodLinkedUpgradeNode* node) const
{
    for (const auto& view : nodeEntries)
        view->SetSelected(node && node->nodeId == view->NodeId());
}

void BloodLinkedTreeView::ScrollToRoot() const
{
    // With content 1000 wide on a page of 400, the offset is (1000 - 400) / 2 = 300.
    page.SetScrollOffset({(page.ContentSize().x - page.Size().x) / 2, 0});
}

void BloodLinkedTreeView::DrawLink(Vec2 from, Vec2 to, bool open) const
{
    const auto link = linkPrefab.Instantiate(linkParent);
    link.SetSize({(to - from).Length(), link.Size().y});
    // Placed by its midpoint: a line from x -95 to 95 is 190 long and sits at 0. Its thickness
    // stays the template's.
    link.SetPosition(Lerp(from, to, 0.5F));
    link.SetRotation((to - from).Degrees());
    link.Set("open", open);
}
} // namespace Vessalin
