/*
 * Drives the world map: a badge for each region, a floating marker on the selected one, and the
 * switch to the region's detail view. Badge clicks and the next and previous steps go through
 * SetRegionIndex, which keeps the index, the restore point, the scroll view and the marker in
 * step. MoveMarker changes the base position, and OnFrame adds the floating motion to it.
 */
#include "Scenes/CampaignSelectScene/RegionMapController.h"

#include "Scenes/CampaignSelectScene/RegionDetailView.h"
#include "Scenes/CampaignSelectScene/RegionScrollView.h"
#include "Scenes/WorldMaps/RestorePoint.h"
#include "Scenes/WorldMaps/WorldDatabase.h"

#include <algorithm>
#include <cmath>

namespace Vessalin
{
namespace
{
constexpr float MoveSeconds = 0.35F;

const std::vector<RegionSO>& Regions()
{
    return WorldDatabase::Instance()->regions;
}

int RegionCount()
{
    return static_cast<int>(Regions().size());
}
} // namespace

REGISTER_SCENE_OBJECT(RegionMapController);

void RegionMapController::OnFirstFrame()
{
    marker.OnClick(this, &RegionMapController::OpenRegionDetail);
    for (int index = 0; index < RegionCount(); ++index)
        PlaceBadge(regionPrefab, regionParent, Regions()[index]).OnClick(this, [this, index] {
            SetRegionIndex(index, false);
        });
    // Places the marker without recording a restore point, so an earlier one is not overwritten at
    // startup.
    if (const auto* first = GetCurrentRegion())
        MoveMarker(first->mapPosition, true);
}

void RegionMapController::OnFrame()
{
    // The sine swings between -1 and 1, so the marker floats up to floatHeight to either side of
    // its base. The base itself is unchanged, which lets a slide and the floating run together.
    marker.SetPosition(baseMarkerPosition +
                       Vec2{0, floatHeight * static_cast<float>(std::sin(Time::Now() * floatSpeed))});
}

void RegionMapController::SetRegionIndex(int index, bool instant)
{
    // With no regions the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (Regions().empty())
        return;
    selectedRegionIndex = std::clamp(index, 0, RegionCount() - 1);
    const auto& region = Regions()[selectedRegionIndex];
    RestorePoint::Record(&CampaignRestorePoint::regionId, region.id);
    regionScrollView->SetIndex(selectedRegionIndex, instant);
    MoveMarker(region.mapPosition, instant);
}

void RegionMapController::NextRegion()
{
    // Wraps around: of 4 regions, index 3 is followed by 0.
    SetRegionIndex(selectedRegionIndex + 1 < RegionCount() ? selectedRegionIndex + 1 : 0, false);
}

void RegionMapController::PreviousRegion()
{
    // Wraps the other way: from index 0 of 4 it takes 4 - 1, which is 3.
    SetRegionIndex((selectedRegionIndex > 0 ? selectedRegionIndex : RegionCount()) - 1, false);
}

const RegionSO* RegionMapController::GetCurrentRegion() const
{
    // Points into the database's own list; null if there are no regions.
    return Regions().empty() ? nullptr : &Regions()[selectedRegionIndex];
}

void RegionMapController::MoveMarker(Vec2 target, bool instant)
{
    // Stops a slide still under way, which would otherwise keep moving the base position. The new
    // slide starts from wherever the marker has got to.
    moveRoutine.Stop();
    if (instant)
    {
        baseMarkerPosition = target;
        return;
    }
    moveRoutine.Start([this, target] {
        return Animate(MoveSeconds, [this, start = baseMarkerPosition, target](float t) {
            baseMarkerPosition = Lerp(start, target, SmoothStep(t));
        });
    });
}

void RegionMapController::OpenRegionSelect() const
{
    // The map and the detail view swap places here and in OpenRegionDetail, so one is hidden
    // whenever the other is shown.
    Self().Show();
    regionDetailView->Self().Hide();
}

void RegionMapController::OpenRegionDetail() const
{
    Self().Hide();
    regionDetailView->Self().Show();
    if (const auto* region = GetCurrentRegion())
        regionDetailView->ShowRegion(*region);
}
} // namespace Vessalin
