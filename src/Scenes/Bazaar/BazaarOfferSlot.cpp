/*
 * Holds one optional term of an offer and draws it. Changes to the term or to the chosen character
 * end in Redraw, which derives the texts, buttons and state flags from the members. A tap either
 * goes to the owner's callback or opens the character picker, depending on the term and on whether
 * the player pays. Initialize also empties the slot, so a term has to be set after it.
 */
#include "Scenes/Bazaar/BazaarOfferSlot.h"

#include "Scenes/Bazaar/Pickers/BazaarPickers.h"
#include "Scenes/Items/GoodsIcon.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BazaarOfferSlot);

std::vector<BazaarOfferSlot*> BazaarOfferSlot::AllIn(const Element& termSlots)
{
    std::vector<BazaarOfferSlot*> slots;
    for (const auto& child : termSlots.Children())
        if (auto* slot = child.Carried<BazaarOfferSlot>())
            slots.push_back(slot);
    return slots;
}

void BazaarOfferSlot::OnCreated()
{
    selectButton.OnClick(this, &BazaarOfferSlot::OnSelect);
    removeButton.OnClick(this, &BazaarOfferSlot::Clear);
}

void BazaarOfferSlot::Initialize(Callback onClick)
{
    callback = std::move(onClick);
    Clear();
}

void BazaarOfferSlot::SetTerm(std::optional<BazaarTerm> term)
{
    currentTerm = std::move(term);
    Redraw();
}

void BazaarOfferSlot::Clear()
{
    // SetTerm leaves the chosen character alone, so it is dropped here.
    selectedCharacter = nullptr;
    SetTerm(std::nullopt);
}

void BazaarOfferSlot::OnSelect()
{
    // A character term never reaches the callback: without handsOver the tap does nothing.
    if (currentTerm && currentTerm->isCharacter)
    {
        if (handsOver)
            ChooseCharacter();
    }
    else if (callback)
        callback(*this);
}

Task<> BazaarOfferSlot::ChooseCharacter()
{
    const auto candidates = PlayerCharacterPickerUI::OwnedOf(
        [this](const CharacterData& type) { return type.id == currentTerm->character->id && CanChangeHands(type); });
    // Leaving the picker without a choice keeps the earlier character.
    if (const auto chosen = co_await PlayerCharacterPickerUI::Instance()->Pick(candidates))
    {
        selectedCharacter = chosen;
        Redraw();
    }
}

void BazaarOfferSlot::Redraw()
{
    const bool isItem = currentTerm && !currentTerm->isCharacter;
    if (!currentTerm)
    {
        nameText.SetText("Select term");
        icon->Clear();
    }
    else if (isItem)
    {
        nameText.SetText(currentTerm->item->item_name);
        amountText.SetText(fmt::format("Amount x{}", currentTerm->amount));
        icon->ShowItem(currentTerm->item);
    }
    else
    {
        nameText.SetText(currentTerm->character->name);
        icon->ShowCharacter(currentTerm->character);
    }

    const auto line = OwnershipLine();
    ownedText.SetText(line);
    ownedText.SetActive(!line.empty());
    amountText.SetActive(isItem);
    // A filled item slot takes no taps; it has to be emptied first.
    selectButton.SetActive(!currentTerm || (currentTerm->isCharacter && handsOver));
    // Without a callback the slot is for reading only, so its term can't be removed.
    removeButton.SetActive(currentTerm && callback);
    Self().Set("empty", !currentTerm);
    Self().Set("met", currentTerm && (isItem ? currentTerm->owned : selectedCharacter != nullptr));
    // A term without an ownership text was never compared with the player's goods, so it doesn't
    // count as lacking.
    Self().Set("lacking", currentTerm && !currentTerm->ownedText.empty() && !currentTerm->owned);
}

std::string BazaarOfferSlot::OwnershipLine() const
{
    if (!currentTerm)
        return "";
    if (!currentTerm->isCharacter)
        return currentTerm->ownedText;
    if (!handsOver)
        return "";
    return selectedCharacter ? fmt::format("{} (Lv.{})", currentTerm->character->name, selectedCharacter->level)
                             : "Select character";
}
} // namespace Vessalin
