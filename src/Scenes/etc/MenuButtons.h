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
    static void GoToBloodCoins() { Scenes::Load("BloodCoinsScene"); }

private:
    void OnCreated() override;

    Button button = BindOptional("menuButton");
    std::string action = Setting<std::string>("action", "GoToHome");
};
} // namespace Vessalin
