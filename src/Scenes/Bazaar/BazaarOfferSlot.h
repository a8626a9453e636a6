#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/Bazaar/BazaarTerm.h"

namespace Vessalin
{
class GoodsIcon;

/// One term of an offer. Where the player pays, a tap on a character term asks which of their characters is to
/// meet it.
class BazaarOfferSlot : public SceneObject
{
public:
    using Callback = std::function<void(BazaarOfferSlot&)>;

    /// The slots of a `BazaarTermSlots`, in order.
    static std::vector<BazaarOfferSlot*> AllIn(const Element& termSlots);

    /// Lets the player fill and empty the slot; `onClick` takes the taps while it is empty.
    void Initialize(Callback onClick);
    /// Lets the player choose the character that meets a character term. Only a slot whose price the player pays
    /// offers that choice: elsewhere a chosen character would be shown but never handed over.
    void LetChooseCharacters() { handsOver = true; }
    void SetTerm(std::optional<BazaarTerm> term);
    void Clear();

    const std::optional<BazaarTerm>& GetTerm() const { return currentTerm; }
    const Ptr<const PlayerCharacter>& GetSelectedCharacter() const { return selectedCharacter; }

private:
    void OnCreated() override;
    void OnSelect();
    Task<> ChooseCharacter();
    void Redraw();
    std::string OwnershipLine() const;

    Ref<GoodsIcon> icon = Bind("icon");
    Label nameText = Bind("nameText");
    Label amountText = Bind("amountText");
    Label ownedText = Bind("ownedText");
    Button selectButton = Bind("selectButton");
    Button removeButton = Bind("removeButton");
    std::optional<BazaarTerm> currentTerm;
    Ptr<const PlayerCharacter> selectedCharacter;
    Callback callback;
    bool handsOver = false;
};
} // namespace Vessalin
