/*
 * Sends the chosen crystals to the server, then takes them out of the local stock and stores the
 * empowered character. The character card finally shows the result against the character that was
 * sent.
 */
#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Empower/EmpowerSelectionState.h"
#include "Scenes/Helpers/RitualSceneController.h"

namespace Vessalin
{
struct EmpowerSubmitService
{
    static Task<Ptr<PlayerCharacter>> Submit(EmpowerSelectionState state)
    {
        const auto empowered = co_await SafeTask::Run(
            ApiClient::Instance()->PostAsync<PlayerCharacter>("/crystals/apply", state.ToRequest()));
        // Without a reply the local stock stays untouched.
        if (!empowered)
            co_return nullptr;

        const auto store = UserDataManager::Instance();
        // Held until Submit returns, so it spans the stack updates as well as the character update
        // below.
        const auto batch = store->Batch();
        for (const auto& [stackId, amount] : state.selectedAmounts)
        {
            // The amounts are the ones sent in the request; a stack the store no longer has is
            // skipped.
            if (const auto stack = store->GetItem(stackId))
            {
                stack->count -= amount;
                store->AddOrUpdateItem(stack);
            }
        }
        store->AddOrUpdateCharacter(empowered);
        co_return empowered;
    }
};

/// Raises a character's stats for good with crystals.
class EmpowerSceneController
    : public RitualSceneController<EmpowerSelectionState, EmpowerSubmitService, PlayerCharacter>,
      public Single<EmpowerSceneController>
{
public:
    EmpowerSceneController() : RitualSceneController({.flow = "Empower"}) {}

private:
    Task<> ShowResult(EmpowerSelectionState sent, PlayerCharacter empowered) override
    {
        co_await ShowCharacterCard(empowered, {.before = *sent.spawn.character, .cancellable = true});
    }
};

REGISTER_SCENE_OBJECT(EmpowerSceneController);
} // namespace Vessalin
