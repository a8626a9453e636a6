#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Gives a button a fixed destination, whatever becomes of the scene's controller:
///
///     IconButton { Carries { type: "MenuButtons"; property string action: "GoToHome" } }
///
/// It acts on the element that carries it, unless its `Carries` names another as `menuButton`.
class MenuButtons : public SceneObject
{
public:
    static void GoToHome() { Scenes::Load("HomeScene"); }
    /// To the scene stored as the one to return to, or home when there is no such scene or it is the current one.
    static void GoToPrevious();
    /// To `scene`, whose way back leads to `from`.
    static void GoTo(const std::string& scene, const std::string& from);
    /// Plays that battle, whose way back leads to `from`.
    static void GoToBattle(const std::string& battleId, const std::string& from);
    static void GoToBloodCoins() { Scenes::Load("BloodCoinsScene"); }

private:
    void OnCreated() override;

    Button button = BindOptional("menuButton");
    std::string action = Setting<std::string>("action", "GoToHome");
};
} // namespace Vessalin
