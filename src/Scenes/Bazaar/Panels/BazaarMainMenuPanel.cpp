/*
 * Wires the three buttons of the bazaar's main menu to the scene controller, which is looked up on
 * each click; the panel holds no state besides its bound buttons.
 */
#include "Scenes/Bazaar/BazaarSceneController.h"
#include "Scenes/Bazaar/Panels/BazaarPanelBase.h"

namespace Vessalin
{
class BazaarMainMenuPanel : public BazaarPanelBase
{
    void OnCreated() override
    {
        offerButton.OnClick(this, [] { BazaarSceneController::Instance()->OpenCreateOffer(); });
        searchButton.OnClick(this, [] { BazaarSceneController::Instance()->OpenSearchMenu(); });
        myOffersButton.OnClick(this, [] { BazaarSceneController::Instance()->OpenMyOffers(); });
    }

    Button offerButton = Bind("offerButton");
    Button searchButton = Bind("searchButton");
    Button myOffersButton = Bind("myOffersButton");
};

REGISTER_SCENE_OBJECT(BazaarMainMenuPanel);
} // namespace Vessalin
