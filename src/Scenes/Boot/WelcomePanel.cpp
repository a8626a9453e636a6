/*
 * Offers the three ways in. Guest signs in right here and completes authentication, while Login
 * and Register hide this panel and show their own, making it if needed.
 */
#include "Scenes/Boot/WelcomePanel.h"

#include "API/AuthService.h"
#include "GameBootstrapper.h"
#include "Scenes/Boot/LoginPanel.h"
#include "Scenes/Boot/RegisterUpgradePanel.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(WelcomePanel);

void WelcomePanel::OnCreated()
{
    guestButton.OnClick(this, &WelcomePanel::Guest);
    loginButton.OnClick(this, &WelcomePanel::Login);
    registerButton.OnClick(this, &WelcomePanel::Register);
    Hide();
}

Task<> WelcomePanel::Guest()
{
    SetButtonsInteractable(false);
    // A refused guest login comes back as false, so the buttons are enabled again before the
    // result is looked at and the player can choose anew.
    const bool signedIn = co_await AuthService::Instance()->GuestLogin();
    SetButtonsInteractable(true);
    if (!signedIn)
        co_return;
    Hide();
    GameBootstrapper::Instance()->CompleteAuthentication(true);
}

void WelcomePanel::Login() const
{
    Hide();
    InstanceOrMake<LoginPanel>("LoginPanel")->Show();
}

void WelcomePanel::Register() const
{
    Hide();
    InstanceOrMake<RegisterUpgradePanel>("RegisterUpgradePanel")->Show();
}

void WelcomePanel::SetButtonsInteractable(bool value) const
{
    for (const auto& button : {guestButton, loginButton, registerButton})
        button.SetInteractable(value);
}
} // namespace Vessalin
