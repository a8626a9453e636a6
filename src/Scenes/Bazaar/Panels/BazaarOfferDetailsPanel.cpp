/*
 * Shows an offer with its price and lets the player accept it. Setup fills the slots with terms,
 * marks what the player owns, and enables the accept button only when the whole price is shown and
 * can be paid. Accept later reads the terms and the chosen characters back out of the slots and
 * posts the ids. Once the server agrees, HandOver takes the price out of the local store.
 */
#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/Models/GenericResponse.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Bazaar/BazaarOfferSlot.h"
#include "Scenes/Bazaar/BazaarSceneController.h"
#include "Scenes/Bazaar/Panels/BazaarOfferDetailsPanels.h"
#include "Scenes/etc/ConfirmationDialog.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
void FillOwnership(BazaarTerm& term)
{
    const auto store = UserDataManager::Instance();
    if (term.isCharacter)
    {
        // One owned character of the wanted type is enough; the term holds a type id, so it is
        // compared with each character's type and not with its own id.
        term.owned = std::ranges::count(store->Characters().Values(), term.character->id,
                                        &PlayerCharacter::character_data_id) > 0;
        term.ownedText = term.owned ? "Owned" : "Not owned";
        return;
    }
    const auto stack = store->GetItemByDataId(term.item->id);
    const int count = stack ? stack->count : 0;
    // With 3 in stock and 5 asked for, the label says "Owned 3" and the term counts as not owned.
    // No stack at all counts as 0.
    term.owned = count >= term.amount;
    term.ownedText = fmt::format("Owned {}", count);
}

void HandOver(const std::vector<std::string>& characterIds, const std::vector<BazaarTerm>& itemTerms)
{
    const auto store = UserDataManager::Instance();
    // Held until the function returns, so it spans all the removals and item updates below.
    const auto batch = store->Batch();
    for (const auto& id : characterIds)
        store->RemoveCharacter(id);
    for (const auto& term : itemTerms)
    {
        if (const auto stack = store->GetItemByDataId(term.item->id))
        {
            // The subtraction is done in long long so that it cannot overflow before Saturate
            // narrows the result.
            stack->count = Saturate(static_cast<long long>(stack->count) - term.amount);
            store->AddOrUpdateItem(stack);
        }
    }
}
} // namespace

REGISTER_SCENE_OBJECT(BazaarOfferDetailsPanel);

void BazaarOfferDetailsPanel::OnCreated()
{
    BazaarOfferSheet::OnCreated();
    acceptButton.OnClick(this, &BazaarOfferDetailsPanel::AcceptDialog);
    for (auto* slot : Slots())
        slot->LetChooseCharacters();
}

void BazaarOfferDetailsPanel::Setup(const BazarOfferSummary& offer)
{
    // ShowOffered has to run first, because it stores the offer that SetupTerms reads. If it
    // fails, SetupTerms is skipped and the slots stay empty.
    const bool shownInFull = ShowOffered(offer) && SetupTerms();
    const bool affordable = BazaarOfferHelper::CanFulfill(offer);
    Self().Set("incomplete", !shownInFull);
    acceptButton.SetInteractable(shownInFull && affordable);
}

bool BazaarOfferDetailsPanel::SetupTerms() const
{
    const auto entries = currentOffer.Requested();
    std::vector<std::optional<BazaarTerm>> terms;
    for (const auto& entry : entries)
    {
        if (auto term = BazaarTermFactory::FromEntry(entry))
        {
            FillOwnership(*term);
            terms.push_back(std::move(term));
        }
    }
    // ShowTerms comes first so that the known terms appear even when others were dropped. With 3
    // entries and 2 known terms the sizes differ, and the offer counts as incomplete.
    return ShowTerms(terms) && terms.size() == entries.size();
}

void BazaarOfferDetailsPanel::AcceptDialog()
{
    ConfirmationDialog::Ask("Accept offer?", [this] { return Accept(); });
}

Task<> BazaarOfferDetailsPanel::Accept()
{
    // The price is noted now: the panel may show another offer by the time the reply comes.
    AcceptBazarOfferRequest request;
    std::vector<BazaarTerm> itemTerms;
    for (const auto* slot : Slots())
    {
        const auto& term = slot->GetTerm();
        // Slots beyond the last term are empty and add nothing to the price.
        if (!term)
            continue;
        if (!term->isCharacter)
            itemTerms.push_back(*term);
        else if (const auto& character = slot->GetSelectedCharacter())
            request.requested_character_ids.push_back(character->id);
        else
        {
            Toast("Please choose a character for every character request.");
            co_return;
        }
    }

    const Endpoint endpoint("/bazar/offers/{}/accept", currentOffer.id);
    // When the request fails, the local store stays untouched and the panel stays open.
    if (!co_await SafeTask::Run(ApiClient::Instance()->PostAsync<GenericResponse>(endpoint, request)))
        co_return;
    HandOver(request.requested_character_ids, itemTerms);
    Toast("Offer accepted! Get your reward in your wagon.");
    BazaarSceneController::Instance()->OpenMainMenu();
}
} // namespace Vessalin
