#pragma once

#include "DataManager/Models/CharacterData.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Offers the portrait of every character type that the player has ever collected.
class ProfilePicturePickerUI : public SceneObject, public Single<ProfilePicturePickerUI>
{
public:
    /// Yields null after a cancel.
    Task<Ptr<const CharacterData>> PickPicture();

private:
    void OnCreated() override;
    void BuildList();
    void SelectPicture(const Ptr<const CharacterData>& data);

    Template itemPrefab = Bind("itemPrefab");
    ScrollView list = Bind("list");
    Element contentParent = Bind("contentParent");
    Button cancelButton = Bind("cancelButton");
    TaskSource<Ptr<const CharacterData>> pickerTask{this};
};
} // namespace Vessalin
