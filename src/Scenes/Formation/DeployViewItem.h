/*
 * Declares an item that shows a character's level, health and experience beside a button, whose
 * click handler the owner attaches.
 */
#pragma once

#include "Scenes/CharacterView/CharacterPortrait.h"

namespace Vessalin
{
/// One character of the swap panel.
class DeployViewItem : public SceneObject
{
public:
    // Pass true for the character that stands in front, which disables its button.
    void Setup(const std::string& characterId, bool isActive);

    const Button assignButton = Bind("assignButton");

private:
    Label characterNameText = Bind("characterNameText");
    Label levelText = Bind("levelText");
    Label currentHPText = Bind("currentHPText");
    Label xpleftText = Bind("xpleftText");
    Ref<CharacterPortrait> portrait = Bind("portrait");
    Element deployedImage = Bind("deployedImage");
    Picture assignImage = Bind("assignImage");
    Slider HPSlider = Bind("healthSlider");
    Slider XPSlider = Bind("experienceSlider");
};
} // namespace Vessalin
