#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The choice between playing as a guest, logging in and registering. Made when it is first shown, as are the other
/// two panels.
class WelcomePanel : public SceneObject, public Single<WelcomePanel>
{
public:
    void Show() const { root.Show(); }
    void Hide() const { root.Hide(); }

private:
    void OnCreated() override;
    Task<> Guest();
    void Login() const;
    void Register() const;
    void SetButtonsInteractable(bool value) const;

    Element root = Bind("root");
    Button guestButton = Bind("guestButton");
    Button loginButton = Bind("loginButton");
    Button registerButton = Bind("registerButton");
};
} // namespace Vessalin
