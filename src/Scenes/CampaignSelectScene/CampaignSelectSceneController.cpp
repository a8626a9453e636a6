/*
 * Opens the campaign selection and starts the chosen campaign. Start loads the career first: a
 * campaign in progress leads straight to its scene, otherwise the region list is built and the
 * last selection restored. The map, the zone panel and the preparation panel then call back
 * through OpenArea, PrepareAdventure and StartCampaign. Choices made on the way are written to the
 * RestorePoint, from which RestoreSelection reads on a later visit.
 */
#include "Scenes/CampaignSelectScene/CampaignSelectSceneController.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/Models/Campaign.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CampaignSelectScene/AdventurePrep.h"
#include "Scenes/CampaignSelectScene/RegionMapController.h"
#include "Scenes/CampaignSelectScene/RegionScrollView.h"
#include "Scenes/CampaignSelectScene/ZoneSelection.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/WorldMaps/CareerManager.h"
#include "Scenes/WorldMaps/RestorePoint.h"
#include "Scenes/WorldMaps/WorldDatabase.h"
#include "Scenes/etc/MenuButtons.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
// The body of the start request; the campaign's id travels in the path instead.
struct StartRequest
{
    std::string brigade_id;
    RECORD_FIELDS(brigade_id)
};

/// The first region's for an unknown id.
int IndexOfRegion(const std::string& id)
{
    const auto& regions = WorldDatabase::Instance()->regions;
    const auto found = std::ranges::find(regions, id, &RegionSO::id);
    return found == regions.end() ? 0 : static_cast<int>(found - regions.begin());
}

// Brings the local store in line with a campaign that the backend has started: the brigade's
// characters are healed and the brigade is marked as away.
void SendOnCampaign(const std::string& brigadeId)
{
    const auto store = UserDataManager::Instance();
    // Held to the end of the function, so it spans the character updates and the brigade's mark.
    const auto batch = store->Batch();
    // An unknown brigade heals nobody, but the mark below is still requested for its id.
    if (const auto brigade = store->GetBrigade(brigadeId))
        for (const auto& assignment : brigade->assignments)
            if (const auto character = store->GetCharacter(assignment.playerCharacter_id))
            {
                character->Heal();
                store->AddOrUpdateCharacter(character);
            }
    store->SetBrigadeInCampaign(brigadeId, true);
}

void EnterCampaign(const std::string& campaignId)
{
    // Saved before the scene change, so the id is already stored when the next scene loads.
    SecureStorage::SaveCurrentCampaignID(campaignId);
    Scenes::Load("CampaignScene");
}
} // namespace

REGISTER_SCENE_OBJECT(CampaignSelectSceneController);

Task<> CampaignSelectSceneController::Start()
{
    const LoadingScope loading;
    co_await CareerManager::Instance()->LoadCareer();
    if (const auto career = CareerManager::Instance()->Career(); career && !career->active_campaign_id.empty())
        co_return EnterCampaign(career->active_campaign_id);
    // Must come before RestoreSelection, whose SetRegionIndex scrolls this list.
    BuildRegionScrollView();
    co_await RestoreSelection();
}

void CampaignSelectSceneController::BuildRegionScrollView() const
{
    const auto& parent = regionScrollView->contentPanel;
    parent.DestroyChildren();
    // The entries are numbered in database order, the same order that IndexOfRegion counts in.
    int index = 0;
    for (const auto& region : WorldDatabase::Instance()->regions)
        Instantiate<HorizontalScrollViewSelectionPrefab>(regionSelectionPrefab, parent)->Setup(region.name, index++);
    regionScrollView->SetupScrollView();
}

Task<> CampaignSelectSceneController::RestoreSelection()
{
    // The career's next biome comes first, then the last one recorded. If neither is found, just
    // the region is restored, without a preparation panel.
    const auto point = RestorePoint::Load();
    if (const auto* next = CareerManager::Instance()->NextBiome())
        co_await OpenBiome(next, "");
    else if (const auto* last = WorldDatabase::Instance()->GetBiome(point.campaignId))
        co_await OpenBiome(last, point.brigadeId);
    else
        mapController->SetRegionIndex(IndexOfRegion(point.regionId), true);
}

Task<> CampaignSelectSceneController::OpenBiome(const BiomeSO* biome, std::string brigadeId)
{
    // A biome that belongs to no region skips the map but still opens its preparation panel.
    if (const auto* region = WorldDatabase::Instance()->GetRegionFromBiome(biome->campaignId))
    {
        mapController->SetRegionIndex(IndexOfRegion(region->id), true);
        mapController->OpenRegionDetail();
    }
    // Awaited because Show loads the brigades that SelectBrigadeById searches; an id that is not
    // among them keeps the default chosen by Show.
    co_await adventurePrep->Show(*biome);
    adventurePrep->SelectBrigadeById(brigadeId);
}

void CampaignSelectSceneController::OpenArea(const AreaSO& area)
{
    RestorePoint::Record(&CampaignRestorePoint::areaId, area.id);
    zoneSelection->Show(area);
}

void CampaignSelectSceneController::PrepareAdventure(const BiomeSO& biome)
{
    RestorePoint::Record(&CampaignRestorePoint::campaignId, biome.campaignId);
    adventurePrep->Show(biome);
}

void CampaignSelectSceneController::OpenBand() const
{
    MenuButtons::GoTo("FormationScene", sceneName);
}

// The ids are taken by value, so the coroutine owns them while it waits for the reply.
Task<> CampaignSelectSceneController::StartCampaign(std::string campaignId, std::string brigadeId)
{
    const auto progress = co_await SafeTask::Run(ApiClient::Instance()->PostAsync<PlayerCampaignProgress>(
        {"/campaigns/{}/start", campaignId}, StartRequest{brigadeId}));
    // After a failed request the store is untouched and the player stays on this scene.
    if (!progress)
        co_return;
    SendOnCampaign(brigadeId);
    // Goes by the campaign id in the backend's reply, not by the one requested.
    EnterCampaign(progress->campaign_id);
}
} // namespace Vessalin
