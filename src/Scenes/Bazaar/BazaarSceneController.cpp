/*
 * Moves the player between the bazaar's panels and fills the result list from the server. Every
 * change of panel goes through ShowPanel, which keeps currentPanel and the panel's back link in
 * step. The Open methods fix where back leads, and GoBack follows those links until none is left,
 * then goes home. The searches differ only in their endpoint and side, and share one coroutine
 * that opens the results when the reply is there.
 */
#include "Scenes/Bazaar/BazaarSceneController.h"

#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "Scenes/Bazaar/Panels/BazaarOfferDetailsPanels.h"
#include "Scenes/Bazaar/Panels/Search/BazaarSearchResultsPanel.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/etc/MenuButtons.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BazaarSceneController);

void BazaarSceneController::OnCreated()
{
    IntroAbstract::OnCreated();
    backButton.OnClick(this, &BazaarSceneController::GoBack);
}

void BazaarSceneController::GoBack()
{
    // The previous panel is passed its own back link again, because ShowPanel overwrites it. From
    // the results, back thus leads to the search menu, then to the main menu, then home.
    if (auto* previous = currentPanel ? currentPanel->BackPanel() : nullptr)
        ShowPanel(*previous, previous->BackPanel());
    else
        MenuButtons::GoToHome();
}

void BazaarSceneController::ShowPanel(BazaarPanelBase& panel, BazaarPanelBase* back)
{
    if (currentPanel)
        currentPanel->Hide();
    // Both the current panel and the back link are set before Show, so code that runs in Show
    // already finds them right.
    currentPanel = &panel;
    panel.SetBackPanel(back);
    panel.Show();
}

void BazaarSceneController::OpenMainMenu()
{
    ShowPanel(*mainMenu, nullptr);
}

void BazaarSceneController::OpenCreateOffer()
{
    ShowPanel(*createOffer, mainMenu.Get());
}

void BazaarSceneController::OpenSearchMenu()
{
    ShowPanel(*searchMenu, mainMenu.Get());
}

void BazaarSceneController::OpenSearchRarity()
{
    ShowPanel(*searchRarity, searchMenu.Get());
}

void BazaarSceneController::OpenSearchName()
{
    ShowPanel(*searchName, searchMenu.Get());
}

void BazaarSceneController::OpenSearchResults()
{
    ShowPanel(*searchResults, searchMenu.Get());
}

void BazaarSceneController::OpenMyOffers()
{
    ShowPanel(*myOffers, mainMenu.Get());
}

void BazaarSceneController::OpenOfferDetails(const BazarOfferSummary& offer)
{
    // Filled before it is shown, so the panel never appears with the offer of an earlier visit.
    offerDetails->Setup(offer);
    ShowPanel(*offerDetails, searchResults.Get());
}

void BazaarSceneController::OpenMyOfferDetails(const BazarOfferSummary& offer)
{
    myOfferDetails->Setup(offer);
    ShowPanel(*myOfferDetails, myOffers.Get());
}

Task<> BazaarSceneController::SearchByName(const std::string& name)
{
    return Search(Endpoint("/bazar/offers/search/name").Query("name", name), OfferSide::offered);
}

Task<> BazaarSceneController::SearchByRarity(Rarity rarity)
{
    return Search(Endpoint("/bazar/offers/search/rarity").Query("rarity", ToString(rarity)), OfferSide::offered);
}

Task<> BazaarSceneController::SearchByCharacter(const std::string& characterDataId)
{
    return Search(Endpoint("/bazar/offers/search/character/{}", characterDataId), OfferSide::offered);
}

Task<> BazaarSceneController::SearchByTermCharacter(const std::string& characterDataId)
{
    // The path is the same as in SearchByCharacter; the side alone decides whether the character
    // is given or asked for.
    return Search(Endpoint("/bazar/offers/search/character/{}", characterDataId), OfferSide::requested);
}

Task<> BazaarSceneController::SearchByTermItem(const std::string& itemDataId)
{
    return Search(Endpoint("/bazar/offers/search/item/{}", itemDataId), OfferSide::requested);
}

Task<> BazaarSceneController::Search(Endpoint endpoint, OfferSide side)
{
    // It needs its name: an unnamed scope would end on this line instead of lasting until the
    // search is over, failed or not.
    const LoadingScope loading;
    const auto offers = co_await SafeTask::Run(
        ApiClient::Instance()->GetAsync<std::vector<BazarOfferSummary>>(endpoint.Query("side", ToString(side))));
    // Null means failure and leaves the current panel open. An empty list is a success and opens
    // the results.
    if (!offers)
    {
        Toast("Search failed");
        co_return;
    }
    searchResults->Setup(*offers);
    OpenSearchResults();
}
} // namespace Vessalin
