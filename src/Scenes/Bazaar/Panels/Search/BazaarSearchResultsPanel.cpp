/*
 * Shows search results in pages. Setup takes over the whole result, sorts it into two groups and
 * opens the first page. The page buttons call ShowPage, which rebuilds the entries from the stored
 * offers without a new search.
 */
#include "Scenes/Bazaar/Panels/Search/BazaarSearchResultsPanel.h"

#include "Scenes/Bazaar/BazaarSceneController.h"
#include "Scenes/Bazaar/BazaarTerm.h"
#include "Scenes/Bazaar/OfferOverview.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BazaarSearchResultsPanel);

void BazaarSearchResultsPanel::OnCreated()
{
    previousButton.OnClick(this, [this] { ShowPage(currentPage - 1); });
    nextButton.OnClick(this, [this] { ShowPage(currentPage + 1); });
}

void BazaarSearchResultsPanel::Setup(std::vector<BazarOfferSummary> result)
{
    offers = std::move(result);
    // Stable, so the order of the result is kept within each of the two groups.
    std::ranges::stable_partition(offers, BazaarOfferHelper::CanFulfill);
    ShowPage(0);
}

void BazaarSearchResultsPanel::ShowPage(int page)
{
    const int count = static_cast<int>(offers.size());
    // Rounds up: 41 offers give (41 + 19) / 20 = 3 pages. An empty result still has one page,
    // which keeps the clamp below valid.
    const int pages = std::max(1, (count + PAGE_SIZE - 1) / PAGE_SIZE);
    currentPage = std::clamp(page, 0, pages - 1);

    mainContent.DestroyChildren();
    const int first = currentPage * PAGE_SIZE;
    // On the last of those 3 pages, first is 40 and the loop ends at 41, so one entry is built.
    for (int index = first; index < std::min(count, first + PAGE_SIZE); ++index)
        Instantiate<OfferOverview>(offerPrefab, mainContent)->Setup(offers[index], [](const auto& offer) {
            BazaarSceneController::Instance()->OpenOfferDetails(offer);
        });
    list.ScrollToStart();

    pageText.SetText(fmt::format("Page {} of {}", currentPage + 1, pages));
    previousButton.SetInteractable(currentPage > 0);
    nextButton.SetInteractable(currentPage + 1 < pages);
}
} // namespace Vessalin
