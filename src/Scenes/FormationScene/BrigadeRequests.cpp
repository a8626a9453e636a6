/*
 * Sends the formation editor's work to the backend and puts the brigade that comes back into
 * UserDataManager. Create makes a brigade from a formation; Save sends three requests, each
 * awaited before the next, and gives up when the formation is refused.
 */
#include "Scenes/FormationScene/BrigadeRequests.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"

namespace Vessalin
{
namespace
{
struct NamePayload
{
    std::string name;
    RECORD_FIELDS(name)
};

struct FormationPayload
{
    std::string formation_id;
    RECORD_FIELDS(formation_id)
};

struct AssignPayload
{
    std::string slot_id;
    std::string playerCharacter_id;
    RECORD_FIELDS(slot_id, playerCharacter_id)
};

// A brigade without characters yields an empty list, which Save still sends.
std::vector<AssignPayload> AssignmentsOf(const FormationEditState& state)
{
    std::vector<AssignPayload> payload;
    for (const auto& [slotId, characterId] : state.assignments)
        payload.push_back({slotId, characterId});
    return payload;
}
} // namespace

Task<Ptr<Brigade>> BrigadeRequests::Create(std::string formationId, std::string name)
{
    const auto brigade = co_await SafeTask::Run(ApiClient::Instance()->PostAsync<Brigade>(
        {"/formation/brigade/from-formation/{}", formationId}, NamePayload{name}));
    // A reply without an id counts as a failure, so no such brigade reaches the store.
    if (!brigade || brigade->id.empty())
        co_return nullptr;
    UserDataManager::Instance()->AddOrUpdateBrigade(brigade);
    co_return brigade;
}

Task<bool> BrigadeRequests::Save(FormationEditState state)
{
    // Refers to the coroutine's own copy of the state, which lives through the waits, so edits
    // made meanwhile do not change what is sent.
    const auto& id = state.brigadeId;
    // The result is not checked: a refused name neither stops the requests below nor makes Save
    // yield false.
    co_await SafeTask::Run(
        ApiClient::Instance()->PutAsync<Json>({"/formation/brigade/{}/rename", id}, NamePayload{state.name}));

    const auto relaid = co_await SafeTask::Run(ApiClient::Instance()->PutAsync<Brigade>(
        {"/formation/brigade/{}/formation", id}, FormationPayload{state.formationId}));
    if (!relaid)
    {
        Log::Error("Failed to save formation.");
        co_return false;
    }

    const auto assigned = co_await SafeTask::Run(
        ApiClient::Instance()->PostAsync<Brigade>({"/formation/brigade/{}/assign", id}, AssignmentsOf(state)));
    // The new formation holds on the backend even when the assignments fail, and the player may not try again.
    UserDataManager::Instance()->AddOrUpdateBrigade(assigned ? assigned : relaid);
    if (!assigned)
        Log::Error("Failed to save assignments.");
    co_return assigned != nullptr;
}
} // namespace Vessalin
