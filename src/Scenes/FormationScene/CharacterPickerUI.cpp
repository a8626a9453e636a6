#include "Scenes/FormationScene/CharacterPickerUI.h"

#include "DataManager/UserDataManager.h"
#include "Scenes/FormationScene/CharacterPickerItem.h"
#include "Scenes/FormationScene/FormationEditorController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CharacterPickerUI);

void CharacterPickerUI::OnCreated()
{
    Self().Hide();
    cancelButton.OnClick(this, &CharacterPickerUI::Cancel);
    removeButton.OnClick(this, &CharacterPickerUI::RemoveCharacter);
}

Task<Ptr<PlayerCharacter>> CharacterPickerUI::PickCharacter(const FormationEditState& state, const FormationSlot& slot)
{
    pickerTask = TaskSource<Ptr<PlayerCharacter>>(this);
    currentSlot = slot;
    removeButton.SetInteractable(state.AssignmentOf(slot).has_value());
    BuildList(state);
    Self().Show();
    return pickerTask.GetTask();
}

void CharacterPickerUI::BuildList(const FormationEditState& state)
{
    contentParent.DestroyChildren();
    list.ScrollToStart();
    for (const auto& [id, character] : UserDataManager::Instance()->Characters())
        if (!state.Holds(id))
            Instantiate<CharacterPickerItem>(itemPrefab, contentParent)
                ->Setup(character, [this](const Ptr<PlayerCharacter>& chosen) { SelectCharacter(chosen); });
}

void CharacterPickerUI::SelectCharacter(const Ptr<PlayerCharacter>& character)
{
    Self().Hide();
    pickerTask.Complete(character);
}

void CharacterPickerUI::RemoveCharacter()
{
    Cancel();
    FormationEditorController::Instance()->RemoveCharacter(currentSlot);
}
} // namespace Vessalin
