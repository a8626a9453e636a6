#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Signs out and starts again at the boot screen. When the device cannot be cleared, the banner says so, the
/// player stays signed in and the result is false.
Task<bool> LogOutToBoot();

/// Shows the signed-in account, with upgrade and logout. Its scene needs a `RegisterUpgradePanel` too.
class AccountPanel : public SceneObject, public Single<AccountPanel>
{
public:
    void Show() const { Self().Show(); }
    void Hide() const { Self().Hide(); }
    void Refresh() const;

private:
    void OnCreated() override;
    void OnActivated() override
    {
        messageText.SetText(""); // The word on a logout that failed is told once.
        Refresh();
    }
    void UpgradeAccount();
    Task<> Logout();

    Label usernameText = Bind("usernameText");
    Label emailText = Bind("emailText");
    Label accountTypeText = Bind("accountTypeText");
    Label messageText = Bind("messageText");
    Button upgradeButton = Bind("upgradeButton");
    Button logoutButton = Bind("logoutButton");
    Button closeButton = Bind("closeButton");
};
} // namespace Vessalin
