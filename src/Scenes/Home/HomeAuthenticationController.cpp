#include "API/AuthService.h"
#include "GameBootstrapper.h"
#include "Scenes/Boot/WelcomePanel.h"

namespace Vessalin
{
/// Asks a player who reaches home without a session to sign in.
class HomeAuthenticationController : public SceneObject
{
    void OnFirstFrame() override
    {
        if (AuthService::Instance()->IsAuthenticated())
            return;
        const auto welcome = InstanceOrMake<WelcomePanel>("WelcomePanel");
        if (!welcome)
        {
            Log::Error("The WelcomePanel could not be made in HomeScene.");
            return;
        }
        welcome->Show();
        // Start-up fetches the account's data, and knows whether it has a hero yet.
        GameBootstrapper::Instance()->OnAuthenticationCompleted.Subscribe(this, [] { Scenes::Load("BootScene"); });
    }
};

REGISTER_SCENE_OBJECT(HomeAuthenticationController);
} // namespace Vessalin
