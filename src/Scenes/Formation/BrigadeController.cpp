/*
 * Loads a brigade, draws it and reacts to presses on its slots. LoadBrigade prefers the stored
 * brigade and asks the server only when there is none. Swaps go to the server, and their result is
 * stored and drawn again through Refresh.
 */
#include "Scenes/Formation/BrigadeController.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterView.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BrigadeController);

Task<> BrigadeControllerBase::LoadBrigade(std::string id)
{
    auto brigade = UserDataManager::Instance()->GetBrigade(id);
    if (!brigade)
    {
        brigade = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<Brigade>({"/formation/brigade/{}", id}));
        UserDataManager::Instance()->AddOrUpdateBrigade(brigade);
    }
    if (!brigade)
        co_return;

    // Nothing is drawn from a brigade that cannot be turned into a runtime state.
    const auto runtime = BrigadeRuntimeState::TryBuild(*brigade);
    if (!runtime)
        co_return;
    // The handlers are virtual, so a derived controller decides what a press does. They are set
    // before Render is called.
    brigadeView->OnSlotClicked = [this](const BrigadeRenderSlot& slot) { HandleSlotClicked(slot); };
    brigadeView->OnSlotLongPressed = [this](const BrigadeRenderSlot& slot) { HandleSlotLongPressed(slot); };
    co_await brigadeView->Render(BrigadeRenderMapper::FromFormation(runtime));
}

void BrigadeController::OnCreated()
{
    deployView->OnAssignRequested = [this](const BrigadeRenderSlot& slot) { Swap(slot); };
}

Task<> BrigadeController::Load(std::string id)
{
    // Kept even if loading fails, so a later Refresh tries the same brigade again.
    brigadeId = std::move(id);
    return Refresh();
}

Task<> BrigadeController::Refresh()
{
    return brigadeId.empty() ? Task<>() : LoadBrigade(brigadeId);
}

// Takes the slot by value because the coroutine still needs it after its caller has moved on.
Task<> BrigadeController::Swap(BrigadeRenderSlot slot)
{
    // The request names the assignment to swap, so an unoccupied slot has nothing to send.
    if (brigadeId.empty() || !slot.assignment)
        co_return;
    const Endpoint swap("/formation/brigade/{}/swap/{}", brigadeId, slot.assignment->id);
    const auto swapped = co_await SafeTask::Run(ApiClient::Instance()->PostAsync<Brigade>(swap, nullptr));
    // Must come before Refresh, which reads the store first and would otherwise draw the old
    // line-up.
    UserDataManager::Instance()->AddOrUpdateBrigade(swapped);
    co_await Refresh();
}

void BrigadeController::HandleSlotClicked(const BrigadeRenderSlot& slot)
{
    if (!slot.IsEmpty())
        ShowCharacterView(slot.playerCharacterId);
}

void BrigadeController::HandleSlotLongPressed(const BrigadeRenderSlot& slot)
{
    // The panel opens for occupied slots and is given the slot together with the reserve behind
    // it.
    if (slot.assignment)
        deployView->Show(slot, brigadeView->State().ReserveOf(slot));
}

Task<> BrigadeController::ShowCharacterView(std::string characterId)
{
    // If the character cannot be had, no card opens.
    if (const auto character = co_await UserDataManager::Instance()->GetCharacterAsync(characterId, false, false))
        co_await ShowCharacterCard(*character);
}
} // namespace Vessalin
