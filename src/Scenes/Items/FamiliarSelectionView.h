#pragma once

#include "DataManager/Models/ItemData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "Scenes/etc/SelectionPickerBase.h"

namespace Vessalin
{
/// The list from which an item's target is picked.
class FamiliarSelectionView : public SelectionPickerBase<PlayerCharacter>, public Single<FamiliarSelectionView>
{
public:
    /// Yields null when the player cancels, or when another pick takes this one's place.
    Task<Entry> PickFamiliar(const ItemData& item);
};
} // namespace Vessalin
