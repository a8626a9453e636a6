#pragma once

#include "DataManager/Models/ItemData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The list from which an item's target is picked.
class FamiliarSelectionView : public SceneObject, public Single<FamiliarSelectionView>
{
public:
    /// Yields null when the player cancels, or when another pick takes this one's place.
    Task<Ptr<PlayerCharacter>> PickFamiliar(const ItemData& item);

private:
    void OnCreated() override;
    void SelectFamiliar(const Ptr<PlayerCharacter>& familiar);
    void Cancel() { SelectFamiliar(nullptr); }

    Template itemPrefab = Bind("itemPrefab");
    Element contentParent = Bind("contentParent");
    Button cancelButton = Bind("cancelButton");
    TaskSource<Ptr<PlayerCharacter>> pickerTask{this};
};
} // namespace Vessalin
