/*
 * Offers the characters that a brigade does not hold yet, or lets the player empty the slot
 * instead. PickCharacter remembers the slot, filters the roster and leaves the waiting to Pick;
 * RemoveCharacter ends that pick and has the editor controller clear the remembered slot.
 */
#include "Scenes/FormationScene/CharacterPickerUI.h"

#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/FormationScene/FormationEditorController.h"

namespace Vessalin
{
/// A character of the list: its portrait, level and name.
class CharacterPickerItem : public CharacterPickerUI::Row
{
    void Show(const Entry& character) override
    {
        const auto data = StaticDataManager::Instance()->TypeOf(*character);
        portrait->Show(data);
        // An entry of unknown type cannot be tapped, and its texts are blanked so that none of an
        // earlier entry stay.
        button.SetInteractable(data != nullptr);
        button.SetText(data ? data->name : "");
        levelText.SetText(data ? fmt::format("LV{}", character->level) : "");
    }

    Ref<CharacterPortrait> portrait = Bind("portrait");
    Label levelText = Bind("levelText");
};

REGISTER_SCENE_OBJECT(CharacterPickerUI);
REGISTER_SCENE_OBJECT(CharacterPickerItem);

void CharacterPickerUI::OnCreated()
{
    SelectionPickerBase::OnCreated();
    removeButton.OnClick(this, &CharacterPickerUI::RemoveCharacter);
}

auto CharacterPickerUI::PickCharacter(const FormationEditState& state, const FormationSlot& slot) -> Task<Entry>
{
    currentSlot = slot;
    removeButton.SetInteractable(state.AssignmentOf(slot).has_value());
    Entries free;
    // With A, B and C owned and B in the brigade, A and C are offered, whichever slot B stands in.
    for (const auto& [id, character] : UserDataManager::Instance()->Characters())
        if (!state.Holds(id))
            free.push_back(character);
    return Pick(std::move(free));
}

void CharacterPickerUI::RemoveCharacter()
{
    // Ends the pending pick with null first, so that the controller's waiting OnSlotClicked
    // assigns nothing.
    Cancel();
    FormationEditorController::Instance()->RemoveCharacter(currentSlot);
}
} // namespace Vessalin
