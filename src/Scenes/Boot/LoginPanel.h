/*
 * Declares the login form, whose handlers are wired in OnCreated and whose visibility is that of
 * its root element.
 */
#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
class LoginPanel : public SceneObject, public Single<LoginPanel>
{
public:
    // Acts on the bound root element, whereas AccountPanel shows and hides its own object.
    void Show() const { root.Show(); }
    void Hide() const { root.Hide(); }

private:
    void OnCreated() override;
    Task<> Login();
    void BackToWelcome() const;

    Element root = Bind("root");
    TextField usernameInput = Bind("usernameInput");
    TextField passwordInput = Bind("passwordInput");
    Button loginButton = Bind("loginButton");
    Button cancelButton = Bind("cancelButton");
    Label errorText = Bind("errorText");
};
} // namespace Vessalin
