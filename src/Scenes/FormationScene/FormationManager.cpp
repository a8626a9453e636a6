/*
 * Joins the backend's formation list with the presentation records in formations.json. The records
 * are read on creation, so that each load can look them up by formation id.
 */
#include "Scenes/FormationScene/FormationManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "Engine/Resources.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(FormationManager);

void FormationManager::OnCreated()
{
    const auto configs = FromJson<std::vector<Ptr<FormationSO>>>(Resources::ReadData("formations.json"));
    for (const auto& config : *configs)
        configLookup.Set(config->formation_id, config);
}

Task<> FormationManager::LoadFormations()
{
    const auto reply = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<FormationListResponse>("/formation/"));
    if (!reply)
        co_return;
    // Cleared only once a reply is in; formations that the backend no longer lists drop out.
    formations.Clear();
    for (const auto& formation : reply->formations)
        formations.Set(formation.id, std::make_shared<FormationData>(formation, configLookup.Get(formation.id)));
}
} // namespace Vessalin
