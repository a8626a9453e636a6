#pragma once

#include "DataManager/Models/User.h"
#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
class SeedSlotView;

class ISeedSlotController
{
public:
    virtual ~ISeedSlotController() = default;

    /// The seed is nobody when the slot holds an item.
    virtual void DeselectSeed(const SeedSlotView* slot, Candidate seed) = 0;
};

/// Shows one chosen seed, a character or a unit of an item; a tap on it gives the seed back.
class SeedSlotView : public SceneObject
{
public:
    void Init(ISeedSlotController& controller);
    /// Nobody, or no item, clears the slot.
    void SetCharacter(const Candidate& seed);
    Task<> SetItem(Ptr<const UserItem> stack);
    void Clear();

    const Ptr<const UserItem>& GetItem() const { return item; }

private:
    Button button = Self().As<Button>();
    Ref<CharacterPortrait> characterImage = Bind("characterImage");
    Picture itemImage = Bind("itemImage");
    Candidate character;
    Ptr<const UserItem> item;
};
} // namespace Vessalin
