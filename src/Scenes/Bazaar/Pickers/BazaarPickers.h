#pragma once

#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/ItemData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "Scenes/etc/SelectionPickerBase.h"

namespace Vessalin
{
/// Picks any type that can be traded, owned or not. It shows nothing until a part of the name is typed.
class CharacterDataPickerUI : public SelectionPickerBase<CharacterData>, public Single<CharacterDataPickerUI>
{
    Entries Filter(Entries entries, const std::string& search) const override;
    bool WantsMoreLetters(const std::string& search) const override;
};

/// Picks a tradable item.
class ItemPickerUI : public SelectionPickerBase<ItemData>, public Single<ItemPickerUI>
{
    Entries LoadEntries() const override;
    Entries Filter(Entries entries, const std::string& search) const override;
};

/// Picks one of the player's characters: by default, one that is free to be offered.
class PlayerCharacterPickerUI : public SelectionPickerBase<PlayerCharacter>, public Single<PlayerCharacterPickerUI>
{
public:
    /// The owned characters whose type is known and suits, in the store's order.
    static Entries OwnedOf(const std::function<bool(const CharacterData&)>& suits);

private:
    Entries LoadEntries() const override;
    Entries Filter(Entries entries, const std::string& search) const override;
};

/// Whether characters of that type may be offered, asked for and handed over.
bool CanChangeHands(const CharacterData& type);
} // namespace Vessalin
