#pragma once

#include "API/Endpoint.h"
#include "DataManager/Models/Bazar.h"
#include "DataManager/Models/Enums.h"
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
class BazaarMyOfferDetailsPanel;
class BazaarOfferDetailsPanel;
class BazaarPanelBase;
class BazaarSearchResultsPanel;

/// Shows the bazaar's panels, one at a time, and runs its searches.
class BazaarSceneController : public IntroAbstract, public Single<BazaarSceneController>
{
public:
    void OpenMainMenu();
    void OpenCreateOffer();
    void OpenSearchMenu();
    void OpenSearchRarity();
    void OpenSearchName();
    void OpenSearchResults();
    void OpenMyOffers();
    void OpenOfferDetails(const BazarOfferSummary& offer);
    void OpenMyOfferDetails(const BazarOfferSummary& offer);

    // Offers that give such a character.
    Task<> SearchByName(const std::string& name);
    Task<> SearchByRarity(Rarity rarity);
    Task<> SearchByCharacter(const std::string& characterDataId);
    // Offers that ask for it.
    Task<> SearchByTermCharacter(const std::string& characterDataId);
    Task<> SearchByTermItem(const std::string& itemDataId);

private:
    void OnCreated() override;
    void OnFirstFrame() override { OpenMainMenu(); }
    void GoBack();
    /// Hides the page shown, and shows `panel`, whose back button leads to `back`.
    void ShowPanel(BazaarPanelBase& panel, BazaarPanelBase* back);
    Task<> Search(Endpoint endpoint, OfferSide side);

    Button backButton = Bind("backButton");
    Ref<BazaarPanelBase> mainMenu = Bind("mainMenu");
    // The other pages are made when they are first opened.
    Deferred<BazaarPanelBase> createOffer{Bind("createOfferPanel"), Bind("panels")};
    Deferred<BazaarPanelBase> searchMenu{Bind("searchMenuPanel"), Bind("panels")};
    Deferred<BazaarPanelBase> searchName{Bind("searchNamePanel"), Bind("panels")};
    Deferred<BazaarPanelBase> searchRarity{Bind("searchRarityPanel"), Bind("panels")};
    Deferred<BazaarPanelBase> myOffers{Bind("myOffersPanel"), Bind("panels")};
    Deferred<BazaarSearchResultsPanel> searchResults{Bind("searchResultsPanel"), Bind("panels")};
    Deferred<BazaarOfferDetailsPanel> offerDetails{Bind("offerSheet"), Bind("panels")};
    Deferred<BazaarMyOfferDetailsPanel> myOfferDetails{Bind("myOfferSheet"), Bind("panels")};
    BazaarPanelBase* currentPanel = nullptr;
};
} // namespace Vessalin
