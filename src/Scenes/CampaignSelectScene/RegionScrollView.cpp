/*
 * Overrides both arrow moves to step the map's region instead of scrolling here, so the map alone
 * decides the index.
 */
#include "Scenes/CampaignSelectScene/RegionScrollView.h"

#include "Scenes/CampaignSelectScene/RegionMapController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(RegionScrollView);

void RegionScrollView::MoveLeft()
{
    RegionMapController::Instance()->PreviousRegion();
}

void RegionScrollView::MoveRight()
{
    RegionMapController::Instance()->NextRegion();
}
} // namespace Vessalin
