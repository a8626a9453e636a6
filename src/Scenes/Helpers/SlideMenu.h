#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Slides `menuPanel` between two positions; a `toggleButton`, if there is one, sets it off.
class SlideMenu : public SceneObject
{
public:
    /// Reverses a running slide from where it is.
    void ToggleMenu();
    static void LoadScene(std::string sceneName) { Scenes::Load(std::move(sceneName)); }

private:
    void OnCreated() override;
    Task<> Slide(Vec2 target);

    Element menuPanel = Bind("menuPanel");
    Button toggleButton = BindOptional("toggleButton");
    Vec2 closedPosition{Setting("closedX", 0.0F), Setting("closedY", 0.0F)};
    Vec2 openPosition{Setting("openX", 0.0F), Setting("openY", 0.0F)};
    float slideDuration = Setting("slideDuration", 0.3F);
    bool isOpen = false;
    Routine currentAnimation{this};
};
} // namespace Vessalin
