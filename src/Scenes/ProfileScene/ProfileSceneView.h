/*
 * Gathers the profile scene's widgets, bound by name, and holds no logic. They are public because
 * ProfileSceneController fills them, shows or hides them and attaches the handlers.
 */
#pragma once

#include "Scenes/ProfileScene/ProfileViews.h"
#include "Scenes/etc/ZoomedHeadUI.h"

namespace Vessalin
{
/// The profile scene's widgets.
class ProfileSceneView : public SceneObject
{
public:
    Ref<ProfileBrigadeView> profileBrigadeView = Bind("profileBrigadeView");
    Ref<ProfileCharacterView> profileCharacterView = Bind("profileCharacterView");
    Ref<ProfileCharacterCarousel> profileCharacterCarousel = Bind("profileCharacterCarousel");
    Ref<ZoomedHeadUI> profileImage = Bind("profileImage");
    Button profilePictureButton = Bind("profilePictureButton");
    Label usernameText = Bind("usernameText");
    // Made editable by SetupOwnerButtons; its "finished" event saves the text.
    TextField introductionText = Bind("introductionText");
    Label levelText = Bind("levelText");
    // SetupVisitorButtons shows gifts and battle to allies and the request to others.
    Button giftsButton = Bind("giftsButton");
    Button requestButton = Bind("requestButton");
    Button battleButton = Bind("battleButton");
    Button upgradeButton = Bind("upgradeButton");
    // Its options follow the controller's dropdownBrigades by index.
    Dropdown brigadeDropdown = Bind("brigadeDropdown");
    Button switchButton = Bind("switchButton");
};
} // namespace Vessalin
