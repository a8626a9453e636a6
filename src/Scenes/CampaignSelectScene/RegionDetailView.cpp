/*
 * Shows a region's picture, name and area buttons, passing a clicked area to
 * CampaignSelectSceneController; its map button returns to the region map.
 */
#include "Scenes/CampaignSelectScene/RegionDetailView.h"

#include "Scenes/CampaignSelectScene/CampaignSelectSceneController.h"
#include "Scenes/CampaignSelectScene/RegionMapController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(RegionDetailView);

void RegionDetailView::OnCreated()
{
    mapButton.OnClick(this, [] {
        RegionMapController::Instance()->OpenRegionSelect();
        Log::Info("Open map");
    });
}

void RegionDetailView::ShowRegion(const RegionSO& region)
{
    background.SetSprite(Sprite::Named(region.sprite));
    regionNameText.SetText(region.name);
    // Removes the previous region's buttons, which would otherwise remain among the new ones.
    areaParent.DestroyChildren();
    // Each handler holds a reference to its area, not a copy, so the region's list must outlive
    // the buttons.
    for (const auto& area : region.areas)
        PlaceBadge(areaPrefab, areaParent, area).OnClick(this, [&area] {
            CampaignSelectSceneController::Instance()->OpenArea(area);
        });
}

Button PlaceBadge(const Template& badge, const Element& map, const Place& place)
{
    const auto button = badge.Instantiate(map).As<Button>();
    button.SetText(place.name);
    button.Set("icon", place.icon);
    button.SetPosition(place.mapPosition);
    return button;
}
} // namespace Vessalin
