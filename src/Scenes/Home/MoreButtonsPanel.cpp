/*
 * Wires the menu's buttons: cancel toggles the panel, invite opens its own panel, three only show
 * a not-implemented toast, and the rest load a scene.
 */
#include "Scenes/Home/MoreButtonsPanel.h"

#include "API/NotificationBanner.h"
#include "Scenes/Home/InviteSceneController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(MoreButtonsPanel);

void MoreButtonsPanel::OnCreated()
{
    cancelButton.OnClick(this, &MoreButtonsPanel::Toggle);
    // Show is a coroutine, so the invite panel appears once its sprite has loaded.
    inviteButton.OnClick(this, [] { InstanceOrMake<InviteSceneController>("InvitePanel")->Show(); });
    for (const auto& button : {shopButton, helpButton, forumButton})
        button.OnClick(this, ToastNotImplemented);

    const auto leadsTo = [this](const Button& button, const char* scene) {
        // Captures the bare pointer, so the name must outlive the handler; the string literals
        // below do.
        button.OnClick(this, [scene] { Scenes::Load(scene); });
    };
    leadsTo(itemsButton, "ItemScene");
    leadsTo(allyButton, "AllyScene");
    leadsTo(bandButton, "FormationScene");
    leadsTo(dismissButton, "DismissScene");
    leadsTo(collectionButton, "CollectionScene");
    leadsTo(bazaarButton, "BazaarScene");
    leadsTo(settingsButton, "SettingsScene");
    leadsTo(bloodCryptButton, "BloodCryptScene");
}
} // namespace Vessalin
