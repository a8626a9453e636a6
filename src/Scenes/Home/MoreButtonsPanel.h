/*
 * Declares a menu panel whose buttons are bound here and get their handlers in OnCreated.
 */
#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The menu of the features that have no button on the home screen itself.
class MoreButtonsPanel : public SceneObject, public Single<MoreButtonsPanel>
{
public:
    // Serves both for opening from the home screen's more button and for closing by the cancel
    // button.
    void Toggle() const { Self().SetActive(!Self().IsActive()); }

private:
    void OnCreated() override;

    Button shopButton = Bind("shopButton");
    Button itemsButton = Bind("itemsButton");
    Button allyButton = Bind("allyButton");
    Button bandButton = Bind("bandButton");
    Button dismissButton = Bind("dismissButton");
    Button inviteButton = Bind("inviteButton");
    Button collectionButton = Bind("collectionButton");
    Button bazaarButton = Bind("bazaarButton");
    Button helpButton = Bind("helpButton");
    Button settingsButton = Bind("settingsButton");
    Button forumButton = Bind("forumButton");
    Button bloodCryptButton = Bind("bloodCryptButton");
    // The element is bound as closeButton, unlike the member's name.
    Button cancelButton = Bind("closeButton");
};
} // namespace Vessalin
