/*
 * Flips the open state on each toggle and animates the panel towards the matching position.
 */
#include "Scenes/Helpers/SlideMenu.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(SlideMenu);

void SlideMenu::OnCreated()
{
    toggleButton.OnClick(this, &SlideMenu::ToggleMenu);
}

void SlideMenu::ToggleMenu()
{
    isOpen = !isOpen;
    currentAnimation.Start([this] { return Slide(isOpen ? openPosition : closedPosition); });
}

Task<> SlideMenu::Slide(Vec2 target)
{
    // The start is read from the panel here, so an interrupted slide continues without a jump.
    return Animate(slideDuration, [this, target, start = menuPanel.Position()](float progress) {
        menuPanel.SetPosition(Lerp(start, target, progress));
    });
}
} // namespace Vessalin
