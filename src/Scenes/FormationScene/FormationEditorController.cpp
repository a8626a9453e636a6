/*
 * Runs the formation editor: it keeps an edit state per brigade, and its handlers change the
 * current one and refresh the screen from it. Initialize must come first, as it builds these
 * states from the stored brigades. Edits stay local until the player goes back, when OnBackPressed
 * offers to save and SaveAndLeave sends the dirty ones.
 */
#include "Scenes/FormationScene/FormationEditorController.h"

#include "API/NotificationBanner.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/FormationScene/BrigadeRequests.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/etc/ConfirmationDialog.h"
#include "Scenes/etc/MenuButtons.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(FormationEditorController);

void FormationEditorController::OnCreated()
{
    brigadeDropdown.OnValueChanged(this, &FormationEditorController::OnBrigadeChosen);
    formationScrollView->OnSelectionChanged.Subscribe(this, &FormationEditorController::ChangeFormation);
}

void FormationEditorController::Initialize()
{
    editStates.Clear();
    for (const auto& [id, brigade] : UserDataManager::Instance()->Brigades())
        editStates.Set(id, std::make_shared<FormationEditState>(*brigade));
    formationScrollView->Build(formationManager->GetAll());

    currentBrigadeId = SecureStorage::LoadCurrentBrigadeID();
    // The stored id may name a brigade that is not in the list; the first one then opens, without
    // being saved as the choice.
    if (editStates.empty())
        Log::Error("No brigades available; aborting formation editor init.");
    else if (!editStates.Contains(currentBrigadeId))
        currentBrigadeId = editStates.begin()->first;
    RefreshBrigadeDropdown();
    Render();
}

void FormationEditorController::RefreshBrigadeDropdown()
{
    std::vector<std::string> options;
    int current = -1; // With none chosen, "+ Add Brigade" counts as a change also when it is the only option.
    for (const auto& [id, state] : editStates)
    {
        if (id == currentBrigadeId)
            current = static_cast<int>(options.size());
        options.push_back(state->name);
    }
    if (options.size() < MaxBrigades)
        options.emplace_back("+ Add Brigade");
    brigadeDropdown.SetOptions(std::move(options));
    brigadeDropdown.SetValueWithoutNotify(current);
}

void FormationEditorController::OnBrigadeChosen(int index)
{
    // The options were built from the same map in the same order, so an index finds its brigade.
    // With three brigades, 0 to 2 select one and 3 is the entry that adds another.
    const auto listed = editStates.Values();
    if (index == std::ssize(listed))
        CreateNewBrigade();
    else if (index >= 0 && index < std::ssize(listed))
        SelectBrigade(listed[index]->brigadeId);
}

void FormationEditorController::SelectBrigade(const std::string& brigadeId)
{
    currentBrigadeId = brigadeId;
    SecureStorage::SaveCurrentBrigadeID(brigadeId);
    Render();
}

Task<> FormationEditorController::CreateNewBrigade()
{
    const LoadingScope loading;
    const auto formations = formationManager->GetAll();
    // Numbered by count: with two brigades the new one becomes New Brigade 3.
    const auto name = fmt::format("New Brigade {}", editStates.size() + 1);
    if (formations.empty())
        Toast("No formations are available.");
    else if (const auto brigade = co_await BrigadeRequests::Create(formations.back()->formation.id, name))
    {
        // Must be in the map before SelectBrigade, whose Render looks it up.
        editStates.Set(brigade->id, std::make_shared<FormationEditState>(*brigade));
        SelectBrigade(brigade->id);
    }
    // Runs on failure too, which takes the dropdown from its add entry back to the current
    // brigade.
    RefreshBrigadeDropdown();
}

Ptr<const FormationData> FormationEditorController::CurrentFormation() const
{
    const auto state = CurrentEditState();
    return state ? formationManager->GetFormation(state->formationId) : nullptr;
}

int FormationEditorController::FormationIndex() const
{
    const auto formations = formationManager->GetAll();
    // Compares pointers, so GetFormation must hand out the same objects as GetAll. With no current
    // formation the result is -1.
    const auto found = std::ranges::find(formations, CurrentFormation());
    return found == formations.end() ? -1 : static_cast<int>(found - formations.begin());
}

void FormationEditorController::StepFormation(int step)
{
    // Clamped to the ends: of five formations, index 4 with step 1 stays at 4. From -1, a step of
    // 1 or -1 lands on 0.
    if (const auto formations = formationManager->GetAll(); !formations.empty())
        ChangeFormation(*formations[std::clamp(FormationIndex() + step, 0, static_cast<int>(formations.size()) - 1)]);
}

void FormationEditorController::ChangeFormation(const FormationData& formation)
{
    const auto state = CurrentEditState();
    const auto brigade = UserDataManager::Instance()->GetBrigade(currentBrigadeId);
    if (!state || !brigade)
        return;
    // A formation that the catalogue lacks is still known from the brigade itself.
    const auto current = CurrentFormation();
    // The old slots must be those of the formation being left, since each character's column and
    // row are read from them.
    state->ChangeFormation(current ? current->formation.slots : brigade->Slots(), formation.formation);
    Render();
}

Task<> FormationEditorController::OnSlotClicked(FormationSlot slot)
{
    // Taken before the wait, so that the pick goes to the brigade that was open at the tap, even
    // if another is chosen meanwhile.
    const auto state = CurrentEditState();
    if (!state)
        co_return;
    if (const auto character = co_await characterPickerUI->PickCharacter(*state, slot))
    {
        state->Assign(slot.id, character->id);
        Render();
    }
}

void FormationEditorController::RemoveCharacter(const FormationSlot& slot)
{
    if (const auto state = CurrentEditState())
        state->Remove(slot.id);
    Render();
}

void FormationEditorController::SwapSlots(const FormationSlot& source, const FormationSlot& target)
{
    if (const auto state = CurrentEditState())
        state->SwapSlots(source.id, target.id);
    Render();
}

void FormationEditorController::AutoAssign()
{
    const auto current = CurrentFormation();
    if (!current)
        return;
    // A current formation implies an edit state, so the state needs no check of its own.
    CurrentEditState()->AutoAssign(current->formation.slots, UserDataManager::Instance()->Characters().Values());
    Render();
}

void FormationEditorController::RenameBrigade(const std::string& newName)
{
    if (!CurrentFormation())
        return;
    CurrentEditState()->Rename(newName);
    // The options hold copies of the names and must be rebuilt.
    RefreshBrigadeDropdown();
}

void FormationEditorController::Render()
{
    formationScrollView->SetIndex(FormationIndex());
    formationLayoutView->RenderFormation(CurrentFormation(), CurrentEditState());
}

bool FormationEditorController::HasUnsavedChanges() const
{
    // Looks at all brigades, since edits outlast a switch to another one.
    return std::ranges::any_of(editStates.Values(), &FormationEditState::IsDirty);
}

void FormationEditorController::OnBackPressed()
{
    if (HasUnsavedChanges())
        ConfirmationDialog::Ask(
            "Save formation changes?", [this] { return SaveAndLeave(); }, [this] { return Leave(); });
    else
        Leave();
}

Task<> FormationEditorController::SaveAndLeave()
{
    const LoadingScope loading;
    // Saves one brigade at a time and marks it clean on success. If A succeeds and B fails, the
    // screen stays open and the next try sends B but not A.
    for (const auto& state : editStates.Values())
    {
        if (state->IsDirty() && !co_await BrigadeRequests::Save(*state))
            co_return; // The edits stay, for another try.
        state->MarkClean();
    }
    Leave();
}

Task<> FormationEditorController::Leave()
{
    // Not a coroutine: the call is made at once, and the empty Task merely fits the return type.
    MenuButtons::GoToPrevious();
    return {};
}
} // namespace Vessalin
