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
    void ShowPanel(BazaarPanelBase* panel);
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
    Task<> Search(Endpoint endpoint, OfferSide side);

    Button backButton = Bind("backButton");
    Ref<BazaarPanelBase> mainMenu = Bind("mainMenu");
    Ref<BazaarPanelBase> createOffer = Bind("createOffer");
    Ref<BazaarPanelBase> searchMenu = Bind("searchMenu");
    Ref<BazaarPanelBase> searchName = Bind("searchName");
    Ref<BazaarPanelBase> searchRarity = Bind("searchRarity");
    Ref<BazaarPanelBase> myOffers = Bind("myOffers");
    Ref<BazaarSearchResultsPanel> searchResults = Bind("searchResults");
    Ref<BazaarOfferDetailsPanel> offerDetails = Bind("offerDetails");
    Ref<BazaarMyOfferDetailsPanel> myOfferDetails = Bind("myOfferDetails");
    BazaarPanelBase* currentPanel = nullptr;
};
} // namespace Vessalin
