/*
 * Keeps the player's campaign progress as last loaded and resolves the active and next campaigns
 * to their zones. Completed ids are copied into a set for quick lookup, and both are dropped when
 * the account is cleared.
 */
#include "Scenes/WorldMaps/CareerManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/WorldMaps/WorldDatabase.h"

namespace Vessalin
{
REGISTER_SERVICE(CareerManager);

void CareerManager::OnCreated()
{
    UserDataManager::Instance()->OnAccountCleared.Subscribe(this, [this] {
        career = nullptr;
        completedIds.clear();
    });
}

Task<> CareerManager::LoadCareer()
{
    // A failed load sets `career` to null but leaves `completedIds` alone, so completed campaigns
    // stay known while the active and next ones do not.
    career = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<CareerData>("/campaigns/career"));
    if (career)
        completedIds = {career->completed_campaign_ids.begin(), career->completed_campaign_ids.end()};
}

const BiomeSO* CareerManager::ActiveBiome() const
{
    return career ? WorldDatabase::Instance()->GetBiome(career->active_campaign_id) : nullptr;
}

const BiomeSO* CareerManager::NextBiome() const
{
    return career ? WorldDatabase::Instance()->GetBiome(career->next_campaign_id) : nullptr;
}
} // namespace Vessalin
