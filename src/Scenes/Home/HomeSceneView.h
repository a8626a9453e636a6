/*
 * Collects the home scene's elements, each bound by its name, as public members that
 * HomeSceneController fills and attaches handlers to. It holds no logic of its own, so an element
 * renamed in the scene needs the same change in its binding here.
 */
#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The elements of the home scene.
class HomeSceneView : public SceneObject
{
public:
    Button usernameButton = Bind("usernameButton");
    Label usernameText = Bind("usernameText");
    Label levelText = Bind("levelText");
    Slider xpSlider = Bind("xpSlider");
    // Handed to ShowExperience together with xpSlider, only when a hero is found.
    Label xpLeftText = Bind("xpLeftText");
    Slider energySlider = Bind("energySlider");
    Label energyText = Bind("energyText");
    Label energyRegenText = Bind("energyRegenText");
    Slider moraleSlider = Bind("moraleSlider");
    Label moraleRegenText = Bind("moraleRegenText");
    Button adventureButton = Bind("adventureButton");
    Button forgePactButton = Bind("forgePactButton");
    // The four notification labels are badges, hidden while their count is zero.
    Label forgePactNotification = Bind("forgePactNotification");
    Button vessalinButton = Bind("vessalinButton");
    Button shopButton = Bind("shopButton");
    Button wagonButton = Bind("wagonButton");
    Label wagonNotification = Bind("wagonNotification");
    Button boardButton = Bind("boardButton");
    Label boardNotification = Bind("boardNotification");
    Button infoButton = Bind("infoButton");
    Label infoNotification = Bind("infoNotification");
    Button moreButton = Bind("moreButton");
};
} // namespace Vessalin
