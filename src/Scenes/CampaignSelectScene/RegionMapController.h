#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/WorldMaps/WorldData.h"

namespace Vessalin
{
class RegionDetailView;
class RegionScrollView;

/// The world map, whose marker floats over the selected region. It and the region's detail are shown in turn.
class RegionMapController : public SceneObject, public Single<RegionMapController>
{
public:
    /// Also moves the carousel, and records the choice.
    void SetRegionIndex(int index, bool instant);
    /// Both wrap round.
    void NextRegion();
    void PreviousRegion();
    /// Null in a world without regions.
    const RegionSO* GetCurrentRegion() const;

    void OpenRegionSelect() const;
    void OpenRegionDetail() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void MoveMarker(Vec2 target, bool instant);

    Ref<RegionDetailView> regionDetailView = Bind("regionDetailView");
    Ref<RegionScrollView> regionScrollView = Bind("regionScrollView");
    Element regionParent = Bind("regionParent");
    Template regionPrefab = Bind("regionPrefab");
    Button marker = Bind("marker");
    float floatHeight = Setting("floatHeight", 12.0F);
    float floatSpeed = Setting("floatSpeed", 2.0F);

    int selectedRegionIndex = 0;
    Vec2 baseMarkerPosition;
    Routine moveRoutine{this};
};
} // namespace Vessalin
