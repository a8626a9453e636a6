/*
 * Declares the form shared by registration and guest upgrade, together with the event that tells
 * other panels of an upgrade.
 */
#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The registration form; while someone is signed in, it upgrades that guest account instead.
class RegisterUpgradePanel : public SceneObject, public Single<RegisterUpgradePanel>
{
public:
    void Show() const;
    void Hide() const { root.Hide(); }

    // Raised after a successful upgrade but not after a new registration. AccountPanel subscribes
    // to it to refresh its labels.
    Event<> OnUpgraded;

private:
    void OnCreated() override;
    void Cancel() const;
    Task<> UpgradeOrRegister();
    Task<> Upgrade();
    Task<> Register();

    Element root = Bind("root");
    Button cancelButton = Bind("cancelButton");
    TextField usernameInput = Bind("usernameInput");
    TextField emailInput = Bind("emailInput");
    TextField firstNameInput = Bind("firstNameInput");
    TextField lastNameInput = Bind("lastNameInput");
    TextField passwordInput = Bind("passwordInput");
    // Only compared with passwordInput; it is not sent.
    TextField confirmPasswordInput = Bind("confirmPasswordInput");
    Button registerButton = Bind("registerButton");
    Label errorText = Bind("errorText");
};
} // namespace Vessalin
