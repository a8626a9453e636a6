/*
 * Holds what both offer panels share, and the setup of the one for the player's own offers.
 * ShowOffered stores the offer, blanks the panel and fills in what is given; ShowTerms then
 * spreads the requested terms over a fixed set of slots. A click on the offered goods reads the
 * stored offer again to fetch the character and open its card.
 */
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Bazaar/BazaarOfferSlot.h"
#include "Scenes/Bazaar/Panels/BazaarOfferDetailsPanels.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Items/GoodsIcon.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BazaarMyOfferDetailsPanel);

void BazaarOfferSheet::OnCreated()
{
    offeredButton.OnClick(this, &BazaarOfferSheet::OpenCharacterView);
}

std::vector<BazaarOfferSlot*> BazaarOfferSheet::Slots() const
{
    return BazaarOfferSlot::AllIn(termSlots);
}

bool BazaarOfferSheet::ShowOffered(const BazarOfferSummary& offer)
{
    currentOffer = offer;
    // An empty list clears and hides every slot, so no terms of the previous offer remain if a
    // return below is taken.
    ShowTerms({});
    offeredIcon->Clear();
    offeredName.SetText("");
    offeredDetail.SetText("");
    Self().Set("hasCard", false);

    const auto* offered = offer.Offered();
    if (!offered)
        return false;
    if (offered->is_character)
    {
        const auto character = StaticDataManager::Instance()->Characters().Get(offered->characterData_id);
        if (!character)
        {
            Log::Error("No character data for offered id '{}'. Offer will not be rendered.", offered->characterData_id);
            return false;
        }
        offeredIcon->ShowCharacter(character);
        offeredName.SetText(character->name);
        offeredDetail.SetText(ToString(character->rarity));
        Self().Set("hasCard", true);
        return true;
    }

    const auto item = StaticDataManager::Instance()->Items().Get(offered->itemData_id);
    if (!item)
    {
        Log::Error("No item data for offered id '{}'. Offer will not be rendered.", offered->itemData_id);
        return false;
    }
    offeredIcon->ShowItem(item);
    offeredName.SetText(item->item_name);
    // An offer without an amount counts as one and reads "Amount x1".
    offeredDetail.SetText(fmt::format("Amount x{}", offered->amount.value_or(1)));
    return true;
}

bool BazaarOfferSheet::ShowTerms(const std::vector<std::optional<BazaarTerm>>& terms) const
{
    const auto slots = Slots();
    for (std::size_t index = 0; index < slots.size(); ++index)
    {
        slots[index]->Clear();
        // With 4 slots and 2 terms, slots 0 and 1 are active while 2 and 3 are cleared and hidden.
        // A term that is an empty optional still takes up an active slot.
        slots[index]->Self().SetActive(index < terms.size());
        if (index < terms.size())
            slots[index]->SetTerm(terms[index]);
    }
    // With 5 terms and 4 slots the fifth is not shown, and the caller learns of it through false.
    return terms.size() <= slots.size();
}

Task<> BazaarOfferSheet::OpenCharacterView()
{
    const auto* offered = currentOffer.Offered();
    if (!offered || !offered->is_character)
        co_return;

    // Declared outside the block so that the result outlives the loading scope, which ends before
    // the card opens.
    Ptr<PlayerCharacter> character;
    {
        // The backend holds an offered character, also the player's own.
        const LoadingScope loading;
        character = co_await UserDataManager::Instance()->GetCharacterAsync(offered->playerCharacter_id, false, false);
    }
    if (character)
        co_await ShowCharacterCard(*character);
}

void BazaarMyOfferDetailsPanel::Setup(const BazarOfferSummary& offer)
{
    // This must come before ShowTerms, since it clears the slots.
    ShowOffered(offer);
    std::vector<std::optional<BazaarTerm>> terms;
    // An entry that gives no term is kept as an empty optional, so each term stays at the position
    // of its entry.
    for (const auto& entry : offer.Requested())
        terms.push_back(BazaarTermFactory::FromEntry(entry));
    ShowTerms(terms);
}
} // namespace Vessalin
