#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/WorldMaps/WorldData.h"

namespace Vessalin
{
/// One region's map, with a button for each of its areas.
class RegionDetailView : public SceneObject
{
public:
    /// The region must be the world database's own.
    void ShowRegion(const RegionSO& region);

private:
    void OnCreated() override;

    Picture background = Bind("background");
    Label regionNameText = Bind("regionNameText");
    Button mapButton = Bind("mapButton");
    Element areaParent = Bind("areaParent");
    Template areaPrefab = Bind("areaPrefab");
};

/// Puts a `PlaceBadge` for a region or an area on a map.
Button PlaceBadge(const Template& badge, const Element& map, const Place& place);
} // namespace Vessalin
