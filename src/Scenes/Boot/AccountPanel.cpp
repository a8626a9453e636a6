#include "Scenes/Boot/AccountPanel.h"

#include "API/AuthService.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Boot/RegisterUpgradePanel.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(AccountPanel);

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

    const bool isGuest = user->username.empty();
    usernameText.SetText(isGuest ? "Guest" : user->username);
    emailText.SetText(isGuest ? "" : user->email);
    accountTypeText.SetText(isGuest ? "Guest Account" : "Registered Account");
    upgradeButton.SetActive(isGuest);
}

void AccountPanel::UpgradeAccount()
{
    const auto form = RegisterUpgradePanel::Instance();
    form->OnUpgraded.Unsubscribe(this);
    form->OnUpgraded.Subscribe(this, &AccountPanel::Refresh);
    form->Show();
}

Task<> AccountPanel::Logout()
{
    messageText.SetText("Logging out...");
    // The panel stays: a scene left meanwhile would strand the player, signed out, in the game.
    closeButton.SetInteractable(false);
    co_await AuthService::Instance()->Logout();
    messageText.SetText("Logged out");
    Scenes::Load("BootScene");
}
} // namespace Vessalin
