#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/CampaignScene/Map/CampaignGraph.h"

namespace Vessalin
{
/// The whole campaign, drawn small in a panel of its own.
class MinimapManager : public SceneObject, public Single<MinimapManager>
{
public:
    /// The graph must last as long as the panel. It is drawn once, when first shown.
    void BuildMinimap(const CampaignGraph& graph);
    /// Colours the nodes and puts the player's icon on the current one, which may be null.
    void RefreshMinimap(const GraphNode* currentNode);
    void ToggleMinimap();

private:
    void OnCreated() override;
    void Draw();
    void Redraw();
    Vec2 MapToMinimap(const GraphNode& node) const { return (node.GridPos() - center) * nodeSpacing; }
    Color ColorOf(const std::string& nodeType) const;
    void ScrollToPlayer() const;

    ScrollView scrollRect = Bind("scrollRect");
    Element minimapRoot = Bind("minimapRoot");
    Button minimapButton = Bind("closeButton");
    Template nodeIconPrefab = Bind("nodeIconPrefab");
    Template playerIconPrefab = Bind("playerIconPrefab");
    Template minimapEdgePrefab = Bind("minimapEdgePrefab");
    float nodeSpacing = Setting("nodeSpacing", 50.0F);
    Color currentColor = Setting("currentColor", Color{0.2F, 0.6F, 1});
    Color enemyColor = Setting("enemyColor", Color{1, 0, 0});
    Color rewardColor = Setting("rewardColor", Color{1, 0.92156863F, 0.015686275F});
    Color bossColor = Setting("bossColor", Color{0.9333334F, 0.509804F, 0.9333334F});
    Color lastColor = Setting("lastColor", Color{1, 0.5F, 0});

    const CampaignGraph* graph = nullptr;
    const GraphNode* currentNode = nullptr;
    Vec2 center;
    std::map<const GraphNode*, Picture> nodeIcons;
    Element playerIcon;
};
} // namespace Vessalin
