#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/FormationScene/FormationEditState.h"

namespace Vessalin
{
/// The list of the characters that could fill a slot.
class CharacterPickerUI : public SceneObject, public Single<CharacterPickerUI>
{
public:
    /// Yields null after cancel or remove. A pick still pending is abandoned.
    Task<Ptr<PlayerCharacter>> PickCharacter(const FormationEditState& state, const FormationSlot& slot);
    void Cancel() { SelectCharacter(nullptr); }

private:
    void OnCreated() override;
    void BuildList(const FormationEditState& state);
    void SelectCharacter(const Ptr<PlayerCharacter>& character);
    void RemoveCharacter();

    Template itemPrefab = Bind("itemPrefab");
    ScrollView list = Bind("list");
    Element contentParent = Bind("contentParent");
    Button cancelButton = Bind("cancelButton");
    Button removeButton = Bind("removeButton");
    TaskSource<Ptr<PlayerCharacter>> pickerTask{this};
    FormationSlot currentSlot;
};
} // namespace Vessalin
