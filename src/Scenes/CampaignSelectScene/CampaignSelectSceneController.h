#pragma once

#include "Scenes/WorldMaps/WorldData.h"
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
class AdventurePrep;
class RegionMapController;
class RegionScrollView;
class ZoneSelection;

/// Leads from the world map over a region, an area and a zone to the start of a campaign.
class CampaignSelectSceneController : public IntroAbstract, public Single<CampaignSelectSceneController>
{
public:
    void OpenArea(const AreaSO& area);
    void PrepareAdventure(const BiomeSO& biome);
    /// Leaves for the formation editor, which opens on the selected brigade.
    void OpenBand() const;
    Task<> StartCampaign(std::string campaignId, std::string brigadeId);

private:
    void OnFirstFrame() override { Start(); }
    Task<> Start();
    void BuildRegionScrollView() const;
    Task<> RestoreSelection();
    Task<> OpenBiome(const BiomeSO* biome, std::string brigadeId);

    Ref<RegionMapController> mapController = Bind("worldMap");
    Ref<RegionScrollView> regionScrollView = Bind("regionScrollView");
    Template regionSelectionPrefab = Bind("regionSelectionPrefab");
    Deferred<ZoneSelection> zoneSelection{Bind("zoneSelectionPanel"), Bind("screen")};
    Deferred<AdventurePrep> adventurePrep{Bind("adventurePrepPanel"), Bind("screen")};
};
} // namespace Vessalin
