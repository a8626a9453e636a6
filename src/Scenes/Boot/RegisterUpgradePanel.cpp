/*
 * Drives one form for two jobs, chosen at the moment of submitting by whether someone is signed
 * in. Upgrade changes the existing account and raises OnUpgraded; Register creates one and then
 * signs in to it. Either way, success hides the form and completes authentication, and an
 * exception becomes the error text.
 */
#include "Scenes/Boot/RegisterUpgradePanel.h"

#include "API/AuthService.h"
#include "DataManager/SecureStorage.h"
#include "GameBootstrapper.h"
#include "Scenes/Boot/WelcomePanel.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(RegisterUpgradePanel);

void RegisterUpgradePanel::OnCreated()
{
    registerButton.OnClick(this, &RegisterUpgradePanel::UpgradeOrRegister);
    cancelButton.OnClick(this, &RegisterUpgradePanel::Cancel);
    Hide();
}

void RegisterUpgradePanel::Show() const
{
    root.Show();
    errorText.SetText("");
}

void RegisterUpgradePanel::Cancel() const
{
    Hide();
    // The welcome panel returns only if it exists and nobody is signed in; a guest who cancels an
    // upgrade just goes back to the game.
    if (const auto welcome = WelcomePanel::Instance(); welcome && !AuthService::Instance()->IsAuthenticated())
        welcome->Show();
}

Task<> RegisterUpgradePanel::UpgradeOrRegister()
{
    // Checked before the button is disabled, so this early return has nothing to restore.
    if (passwordInput.Value() != confirmPasswordInput.Value())
    {
        errorText.SetText("Passwords do not match");
        co_return;
    }

    registerButton.SetInteractable(false);
    try
    {
        // The parentheses matter: co_await binds tighter than the conditional, and would otherwise
        // apply to IsAuthenticated() alone.
        co_await (AuthService::Instance()->IsAuthenticated() ? Upgrade() : Register());
        Hide();
        GameBootstrapper::Instance()->CompleteAuthentication(true);
    }
    catch (const std::exception& error)
    {
        errorText.SetText(error.what());
    }
    registerButton.SetInteractable(true);
}

Task<> RegisterUpgradePanel::Upgrade()
{
    co_await AuthService::Instance()->UpgradeAccount(usernameInput.Value(), emailInput.Value(), firstNameInput.Value(),
                                                     lastNameInput.Value(), passwordInput.Value());
    Log::Info("Account upgraded");
    // Reached only when the upgrade did not throw, so subscribers can reread the account.
    OnUpgraded.Raise();
}

Task<> RegisterUpgradePanel::Register()
{
    // Read once: the fields can be edited while the first request runs.
    const auto username = usernameInput.Value();
    const auto password = passwordInput.Value();
    co_await AuthService::Instance()->Register(username, emailInput.Value(), firstNameInput.Value(),
                                               lastNameInput.Value(), password);
    Log::Info("Account registered");
    co_await AuthService::Instance()->Login(username, password);
    // Only now: a sign-in that fails leaves the device to the account that was on it.
    SecureStorage::ClearAccountValues();
}
} // namespace Vessalin
