/*
 * Draws the campaign graph as icons and lines, then only recolours the icons and moves the
 * player's icon. `BuildMinimap` and `RefreshMinimap` keep their pointers even while the panel is
 * hidden, and `ToggleMinimap` redraws on opening, which catches up with whatever changed
 * meanwhile.
 */
#include "Scenes/CampaignScene/Map/MinimapManager.h"

#include "Scenes/CampaignScene/Map/EdgeView.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(MinimapManager);

void MinimapManager::OnCreated()
{
    minimapButton.OnClick(this, &MinimapManager::ToggleMinimap);
}

void MinimapManager::BuildMinimap(const CampaignGraph& campaign)
{
    graph = &campaign;
    Redraw();
}

void MinimapManager::RefreshMinimap(const GraphNode* current)
{
    currentNode = current;
    Redraw();
}

void MinimapManager::ToggleMinimap()
{
    // The panel is switched first because `Redraw` does nothing while it is hidden. Scrolling
    // comes last, since it reads the position that `Redraw` gives the player's icon.
    Self().SetActive(!Self().IsActive());
    Redraw();
    if (Self().IsActive())
        ScrollToPlayer();
}

void MinimapManager::Draw()
{
    // The player's icon is created at the end of the drawing, so its presence also tells that the
    // map has been drawn.
    if (!graph || playerIcon)
        return;
    const auto bounds = graph->GetBounds();
    center = bounds.Center();
    // The extra cell leaves room around the outermost icons. For columns 0 to 4 and a spacing of
    // 50, the width is 250, while the icons run from -100 to 100.
    minimapRoot.SetSize((bounds.max - bounds.min + Vec2{1, 1}) * nodeSpacing);

    for (const auto& [id, node] : graph->GetAllNodes())
    {
        const auto icon = nodeIconPrefab.Instantiate(minimapRoot).As<Picture>();
        icon.SetPosition(MapToMinimap(node));
        nodeIcons.emplace(&node, icon);
        for (const auto* target : node.outgoing)
            EdgeView{minimapEdgePrefab.Instantiate(minimapRoot)}.UpdateEdge(MapToMinimap(node), MapToMinimap(*target));
    }
    playerIcon = playerIconPrefab.Instantiate(minimapRoot);
}

/// Only while it shows.
void MinimapManager::Redraw()
{
    if (!Self().IsActive())
        return;
    Draw();
    if (!playerIcon)
        return;
    for (const auto& [node, icon] : nodeIcons)
        icon.SetColor(node == currentNode ? currentColor : ColorOf(node->data.node_type));
    playerIcon.SetActive(currentNode != nullptr);
    if (currentNode)
        playerIcon.SetPosition(MapToMinimap(*currentNode));
}

Color MinimapManager::ColorOf(const std::string& nodeType) const
{
    if (nodeType == NodeType::Enemy)
        return enemyColor;
    if (nodeType == NodeType::Reward)
        return rewardColor;
    if (nodeType == NodeType::Boss)
        return bossColor;
    return nodeType == NodeType::Last ? lastColor : Color{};
}

void MinimapManager::ScrollToPlayer() const
{
    Self().UpdateLayout();
    const auto range = scrollRect.ContentSize() - scrollRect.Size();
    const auto player = playerIcon.Position();
    // With content 1000 long in a view of 400, `length` is 600: a player at 100 gives an offset of
    // 400, and one at 400 is held at 600. Content smaller than the view gives a negative length,
    // and the `max` then keeps the upper limit from falling below the lower one, which
    // `std::clamp` does not allow.
    const auto centred = [](float length, float at) {
        return std::clamp(length / 2 + at, 0.0F, std::max(length, 0.0F));
    };
    scrollRect.SetScrollOffset({centred(range.x, player.x), centred(range.y, -player.y)});
}
} // namespace Vessalin
