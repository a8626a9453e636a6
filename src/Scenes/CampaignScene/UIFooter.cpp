/*
 * Connects the campaign footer's buttons to CampaignController and sets which of them can be used,
 * depending on the running event.
 */
#include "Scenes/CampaignScene/UIFooter.h"

#include "DataManager/Models/Events.h"
#include "Scenes/CampaignScene/CampaignController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(UIFooter);

void UIFooter::Setup(const VessalinEvent* event) const
{
    auto* controller = &*CampaignController::Instance();
    menuButton.OnClick(controller, &CampaignController::ShowMenu);
    mapButton.OnClick(controller, &CampaignController::ShowMap);
    goButton.OnClick(controller, &CampaignController::Go);
    battleButton.OnClick(controller, &CampaignController::ShowPVP);
    eventButton.OnClick(controller, &CampaignController::ShowEvent);
    battleOverlayButton.OnClick(controller, &CampaignController::ShowBattle);
    // Without an event its button is disabled. A PVP event disables the battle button; other
    // events leave it enabled.
    eventButton.SetInteractable(event != nullptr);
    battleButton.SetInteractable(!event || event->event_type != VessalinEventType::PVP);
    // Comes last, so the handlers are in place before taps are taken.
    Self().SetInteractable(true);
}
} // namespace Vessalin
