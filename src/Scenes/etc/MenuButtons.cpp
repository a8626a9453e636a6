#include "Scenes/etc/MenuButtons.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(MenuButtons);

void MenuButtons::OnCreated()
{
    const auto target = button ? button : Self().As<Button>();
    if (action == "GoToHome")
        target.OnClick(this, &GoToHome);
    else if (action == "GoToBloodCoins")
        target.OnClick(this, &GoToBloodCoins);
    else if (!action.empty())
        Log::Defect("MenuButtons: there is no action '{}'", action);
}
} // namespace Vessalin
