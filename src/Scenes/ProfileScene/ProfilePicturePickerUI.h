#pragma once

#include "DataManager/Models/CharacterData.h"
#include "Scenes/etc/SelectionPickerBase.h"

namespace Vessalin
{
/// Offers the portrait of every character type that the player has ever collected.
class ProfilePicturePickerUI : public SelectionPickerBase<CharacterData>, public Single<ProfilePicturePickerUI>
{
    Entries LoadEntries() const override;
};
} // namespace Vessalin
