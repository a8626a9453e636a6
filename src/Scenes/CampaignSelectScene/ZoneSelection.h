#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/WorldMaps/WorldData.h"

namespace Vessalin
{
/// Offers the zones of an area, and shows whom the player will meet in the chosen one.
class ZoneSelection : public SceneObject, public Single<ZoneSelection>
{
public:
    void Show(const AreaSO& area);
    void Hide() const { Self().Hide(); }

private:
    void OnCreated() override;
    void BuildDropdown() const;
    void SelectBiome(int index);
    Task<> RefreshEnemies(std::string campaignId);

    Label areaNameText = Bind("titleText");
    Picture areaImage = Bind("areaImage");
    Dropdown zoneDropdown = Bind("zoneDropdown");
    Button cancelButton = Bind("cancelButton");
    Button startButton = Bind("startButton");
    Element contentTransform = Bind("contentTransform");
    Template enemyFacePrefab = Bind("enemyFacePrefab");

    std::vector<BiomeSO> biomes;
    std::optional<BiomeSO> selectedBiome;
    /// Counts the previews, so that only the latest is drawn.
    int previews = 0;
};
} // namespace Vessalin
