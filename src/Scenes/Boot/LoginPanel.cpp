/*
 * Signs in with a username and password. Success hides the panel and lets GameBootstrapper carry
 * on; failure keeps it open with the error's text.
 */
#include "Scenes/Boot/LoginPanel.h"

#include "API/AuthService.h"
#include "GameBootstrapper.h"
#include "Scenes/Boot/WelcomePanel.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(LoginPanel);

void LoginPanel::OnCreated()
{
    loginButton.OnClick(this, &LoginPanel::Login);
    cancelButton.OnClick(this, &LoginPanel::BackToWelcome);
    Hide();
}

Task<> LoginPanel::Login()
{
    errorText.SetText("");
    loginButton.SetInteractable(false);
    try
    {
        // Throws on failure, which skips both the hiding and the completion below.
        co_await AuthService::Instance()->Login(usernameInput.Value(), passwordInput.Value());
        Hide();
        GameBootstrapper::Instance()->CompleteAuthentication(true);
        Log::Info("Login successful");
    }
    catch (const std::exception& error)
    {
        errorText.SetText(error.what());
    }
    // Reached on success and failure alike, since the catch above does not rethrow.
    loginButton.SetInteractable(true);
}

void LoginPanel::BackToWelcome() const
{
    Hide();
    InstanceOrMake<WelcomePanel>("WelcomePanel")->Show();
}
} // namespace Vessalin
