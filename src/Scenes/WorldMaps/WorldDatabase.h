#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/WorldMaps/WorldData.h"

namespace Vessalin
{
/// The fixed world: regions hold areas, and areas hold zones. A lookup yields the first match or null, and its
/// result holds for the whole run.
class WorldDatabase : public SceneObject, public Single<WorldDatabase>
{
public:
    const BiomeSO* GetBiome(const std::string& campaignId) const;
    const AreaSO* GetArea(const std::string& campaignId) const { return Locate(campaignId).area; }
    const RegionSO* GetRegionFromBiome(const std::string& campaignId) const { return Locate(campaignId).region; }

    std::vector<RegionSO> regions;
    /// Lies in no area, so it is never offered.
    BiomeSO tutorialBiome;
    RECORD_FIELDS(regions, tutorialBiome)

private:
    struct Location
    {
        const RegionSO* region = nullptr;
        const AreaSO* area = nullptr;
        const BiomeSO* biome = nullptr;
    };

    void OnCreated() override;
    Location Locate(const std::string& campaignId) const;
};
} // namespace Vessalin
