/*
 * Loads the world once from its data file and finds zones by campaign id. `Locate` returns a zone
 * together with its area and region, as pointers into `regions`, so that vector must not change
 * afterwards.
 */
#include "Scenes/WorldMaps/WorldDatabase.h"

#include "Engine/Resources.h"

namespace Vessalin
{
REGISTER_SERVICE(WorldDatabase);

void WorldDatabase::OnCreated()
{
    Records::Read(Json::Parse(Resources::ReadData("world.json")), *this);
}

const BiomeSO* WorldDatabase::GetBiome(const std::string& campaignId) const
{
    // The tutorial zone is checked apart, as `Locate` searches only the regions.
    return campaignId == tutorialBiome.campaignId ? &tutorialBiome : Locate(campaignId).biome;
}

WorldDatabase::Location WorldDatabase::Locate(const std::string& campaignId) const
{
    for (const auto& region : regions)
        for (const auto& area : region.areas)
            for (const auto& biome : area.biomes)
                if (biome.campaignId == campaignId)
                    return {&region, &area, &biome};
    return {};
}
} // namespace Vessalin
