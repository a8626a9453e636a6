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
        const auto welcome = WelcomePanel::Instance();
        if (!welcome)
        {
            Log::Error("WelcomePanel was not found in HomeScene.");
            return;
        }
        welcome->Show();
        // Start-up fetches the account's data, and knows whether it has a hero yet.
        GameBootstrapper::Instance()->OnAuthenticationCompleted.Subscribe(this, [] { Scenes::Load("BootScene"); });
    }
};

REGISTER_SCENE_OBJECT(HomeAuthenticationController);
} // namespace Vessalin
