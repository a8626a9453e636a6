/*
 * Lists the player's offers. Showing the page starts a load, and its reply rebuilds the list with
 * one entry per offer. Each entry gets two callbacks: one opens the offer's details, the other
 * runs the load again.
 */
#include "Scenes/Bazaar/BazaarSceneController.h"
#include "Scenes/Bazaar/BazaarService.h"
#include "Scenes/Bazaar/OfferOverview.h"
#include "Scenes/Bazaar/Panels/BazaarPanelBase.h"

namespace Vessalin
{
/// The player's open offers, loaded anew whenever they are shown and after every cancel.
class BazaarMyOffersPanel : public BazaarPanelBase
{
    void Show() override
    {
        BazaarPanelBase::Show();
        LoadOffers();
    }

    Task<> LoadOffers()
    {
        // A load that yields nothing leaves the earlier entries and the "loaded" flag as they
        // were.
        if (const auto offers = co_await BazaarService::Instance()->GetMyOffers())
            BuildList(*offers);
    }

    void BuildList(const std::vector<BazarOfferSummary>& offers)
    {
        // Without this, each reload would add its entries below those of the last one.
        contentParent.DestroyChildren();
        for (const auto& offer : offers)
            Instantiate<OfferOverview>(offerPrefab, contentParent)->Setup(offer, OpenOffer, true, [this] {
                LoadOffers();
            });
        Self().Set("loaded", true);
    }

    static void OpenOffer(const BazarOfferSummary& offer)
    {
        BazaarSceneController::Instance()->OpenMyOfferDetails(offer);
    }

    Element contentParent = Bind("contentParent");
    Template offerPrefab = Bind("offerPrefab");
};

REGISTER_SCENE_OBJECT(BazaarMyOffersPanel);
} // namespace Vessalin
