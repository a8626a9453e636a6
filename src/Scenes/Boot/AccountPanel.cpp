/*
 * Shows the current account and runs its two actions, upgrade and logout. Refresh derives all
 * labels from the stored user, and runs again when RegisterUpgradePanel reports an upgrade. Logout
 * leaves the work to LogOutToBoot and only handles the panel's buttons and message around it.
 */
#include "Scenes/Boot/AccountPanel.h"

#include "API/AuthService.h"
#include "API/NotificationBanner.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Boot/RegisterUpgradePanel.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(AccountPanel);

Task<bool> LogOutToBoot()
{
    try
    {
        // The boot scene loads only after this has finished; an exception skips the load and keeps
        // the current scene.
        co_await AuthService::Instance()->Logout();
    }
    catch (const std::exception& error)
    {
        Log::Error("Logout could not clear the device: {}", error.what());
        NotificationBanner::Instance()->ShowFailure("Could not log out. Please try again.");
        co_return false;
    }
    Scenes::Load("BootScene");
    co_return true;
}

void AccountPanel::OnCreated()
{
    upgradeButton.OnClick(this, &AccountPanel::UpgradeAccount);
    logoutButton.OnClick(this, &AccountPanel::Logout);
    closeButton.OnClick(this, &AccountPanel::Hide);
}

void AccountPanel::Refresh() const
{
    const auto& user = UserDataManager::Instance()->User();
    if (!user)
    {
        usernameText.SetText("");
        emailText.SetText("");
        accountTypeText.SetText("Unknown");
        return;
    }

    // An empty username is what marks a guest: "" shows "Guest", no email and the upgrade button,
    // while "fox7" shows its name and email and hides the button.
    const bool isGuest = user->username.empty();
    usernameText.SetText(isGuest ? "Guest" : user->username);
    emailText.SetText(isGuest ? "" : user->email);
    accountTypeText.SetText(isGuest ? "Guest Account" : "Registered Account");
    upgradeButton.SetActive(isGuest);
}

void AccountPanel::UpgradeAccount()
{
    const auto form = RegisterUpgradePanel::Instance();
    // Removing the earlier subscription first keeps it to one, however often the form is opened.
    form->OnUpgraded.Unsubscribe(this);
    form->OnUpgraded.Subscribe(this, &AccountPanel::Refresh);
    form->Show();
}

Task<> AccountPanel::Logout()
{
    messageText.SetText("Logging out...");
    // The panel stays: a scene left meanwhile would strand the player, signed out, in the game.
    for (const auto& button : {logoutButton, closeButton})
        button.SetInteractable(false);
    // Runs when the coroutine ends, by whichever path, so the buttons cannot stay disabled after a
    // failed logout.
    const Finally usable([this] {
        for (const auto& button : {logoutButton, closeButton})
            button.SetInteractable(true);
    });
    messageText.SetText(co_await LogOutToBoot() ? "Logged out" : "Could not log out.");
}
} // namespace Vessalin
