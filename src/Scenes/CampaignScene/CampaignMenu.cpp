/*
 * Wires the menu's buttons: three call the campaign controller, and close hides the menu itself.
 */
#include "Scenes/CampaignScene/CampaignMenu.h"

#include "Scenes/CampaignScene/CampaignController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CampaignMenu);

void CampaignMenu::OnFirstFrame()
{
    // Dereferenced at once, so the controller must exist by this menu's first frame.
    auto* controller = &*CampaignController::Instance();
    withdrawButton.OnClick(controller, &CampaignController::Withdraw);
    itemsButton.OnClick(controller, &CampaignController::ShowItemsMenu);
    shopButton.OnClick(controller, &CampaignController::ShowShopMenu);
    closeButton.OnClick(this, &CampaignMenu::Close);
}
} // namespace Vessalin
