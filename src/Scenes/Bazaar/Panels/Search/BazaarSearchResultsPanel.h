#pragma once

#include "DataManager/Models/Bazar.h"
#include "Scenes/Bazaar/Panels/BazaarPanelBase.h"

namespace Vessalin
{
/// The offers that a search found, a page at a time; those that the player can fulfil come first.
class BazaarSearchResultsPanel : public BazaarPanelBase
{
public:
    void Setup(std::vector<BazarOfferSummary> result);

private:
    static constexpr int PAGE_SIZE = 20;

    void OnCreated() override;
    void ShowPage(int page);

    Template offerPrefab = Bind("offerPrefab");
    ScrollView list = Bind("list");
    Element mainContent = Bind("mainContent");
    Button previousButton = Bind("previousButton");
    Button nextButton = Bind("nextButton");
    Label pageText = Bind("pageText");
    std::vector<BazarOfferSummary> offers;
    int currentPage = 0;
};
} // namespace Vessalin
