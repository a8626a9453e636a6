#pragma once

#include "DataManager/Models/PlayerCharacter.h"
#include "Scenes/FormationScene/FormationEditState.h"
#include "Scenes/etc/SelectionPickerBase.h"

namespace Vessalin
{
/// The list of the characters that could fill a slot.
class CharacterPickerUI : public SelectionPickerBase<PlayerCharacter>, public Single<CharacterPickerUI>
{
public:
    /// Yields null after cancel or remove, or when another pick takes this one's place.
    Task<Entry> PickCharacter(const FormationEditState& state, const FormationSlot& slot);

private:
    void OnCreated() override;
    void RemoveCharacter();

    Button removeButton = Bind("removeButton");
    FormationSlot currentSlot;
};
} // namespace Vessalin
