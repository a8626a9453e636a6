/*
 * Loads scenes by name, with the way back kept in storage: GoTo writes it before loading and
 * GoToPrevious reads it. On creation, a button is tied to the destination its action names.
 */
#include "Scenes/etc/MenuButtons.h"

#include "DataManager/SecureStorage.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(MenuButtons);

void MenuButtons::GoToPrevious()
{
    if (const auto previous = SecureStorage::LoadPreviousScene();
        Scenes::Exists(previous) && previous != Scenes::CurrentName())
        Scenes::Load(previous);
    else
        GoToHome();
}

void MenuButtons::GoTo(const std::string& scene, const std::string& from)
{
    SecureStorage::SavePreviousScene(from);
    Scenes::Load(scene);
}

void MenuButtons::GoToBattle(const std::string& battleId, const std::string& from)
{
    // Stored first, since Load is given only the scene's name.
    SecureStorage::SaveBattleID(battleId);
    GoTo("BattleScene", from);
}

void MenuButtons::OnCreated()
{
    const auto target = button ? button : Self().As<Button>();
    // An empty action leaves the button unwired without a log entry.
    if (action == "GoToHome")
        target.OnClick(this, &GoToHome);
    else if (action == "GoToBloodCoins")
        target.OnClick(this, &GoToBloodCoins);
    else if (!action.empty())
        Log::Defect("MenuButtons: there is no action '{}'", action);
}
} // namespace Vessalin
