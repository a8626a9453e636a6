/*
 * Draws an offer as a list row, with the offered entry as title and icon and one small picture for
 * each requested entry. OfferOverview::Setup stores the offer and the callbacks, connects the
 * buttons and then draws. OfferTerm::Setup draws an entry and returns its name, which the row uses
 * as its title.
 */
#include "Scenes/Bazaar/OfferOverview.h"

#include "DataManager/StaticDataManager.h"
#include "Scenes/Bazaar/BazaarService.h"
#include "Scenes/Bazaar/BazaarTerm.h"
#include "Scenes/Items/GoodsIcon.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(OfferTerm);
REGISTER_SCENE_OBJECT(OfferOverview);

std::string OfferTerm::Setup(const BazarOfferEntrySummary& entry)
{
    if (entry.is_character)
    {
        const auto character = StaticDataManager::Instance()->Characters().Get(entry.characterData_id);
        // A missing record is logged and the row is still drawn, with an empty name.
        if (!character)
            Log::Error("Character data not found for id '{}'", entry.characterData_id);
        icon->ShowCharacter(character);
        return character ? character->name : "";
    }
    const auto item = StaticDataManager::Instance()->Items().Get(entry.itemData_id);
    if (!item)
        Log::Error("Item data not found for id '{}'", entry.itemData_id);
    icon->ShowItem(item);
    amountText.SetText(fmt::format("x{}", entry.amount.value_or(1)));
    return item ? item->item_name : "";
}

void OfferOverview::Setup(BazarOfferSummary shown, DetailsCallback onDetails, bool allowCancel,
                          std::function<void()> onRefresh)
{
    // Stored first, because both the check of the terms and Redraw read the member.
    offer = std::move(shown);
    // Must not be empty: OpenDetails calls it unchecked, whereas the refresh callback may be left
    // out.
    detailsCallback = std::move(onDetails);
    refreshCallback = std::move(onRefresh);
    detailsButton.OnClick(this, &OfferOverview::OpenDetails);
    cancelButton.OnClick(this, &OfferOverview::Cancel);
    cancelButton.SetActive(allowCancel);
    // Nobody has to meet the terms of an offer of their own.
    termsText.SetActive(!allowCancel && !BazaarOfferHelper::CanFulfill(offer));
    Redraw();
}

void OfferOverview::Redraw()
{
    const auto* offered = offer.Offered();
    if (!offered)
        return;
    titleText.SetText(offeredIcon->Setup(*offered));
    dayText.SetText(offer.expires_at.Format("dd/MM HH:mm"));
    // Terms are added without removing earlier ones, so a second call would show each of them
    // twice.
    for (const auto& entry : offer.Requested())
        Instantiate<OfferTerm>(termPrefab, termsContainer)->Setup(entry);
}

Task<> OfferOverview::Cancel()
{
    // The result is ignored so that the list is refreshed after a failure too.
    co_await BazaarService::Instance()->CancelOffer(offer.id);
    if (refreshCallback)
        refreshCallback();
}
} // namespace Vessalin
