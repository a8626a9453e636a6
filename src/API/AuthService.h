#pragma once

#include "Engine/Instance.h"
#include "Engine/Record.h"
#include "Engine/Task.h"

namespace Vessalin
{
/// The player's account on this device.
class AuthService : public PerRun<AuthService>
{
public:
    /// Restores the stored sign-in by renewing its tokens; only the backend's refusal forgets them, and a refresh
    /// that it does not answer throws, for the start to fail and be tried again.
    Task<bool> Initialize();
    /// A failure shows the banner and yields false.
    Task<bool> GuestLogin();

    // These three throw the request's failure, for a form to show.
    Task<bool> Login(std::string username, std::string password);
    /// Does not sign in.
    Task<bool> Register(std::string username, std::string email, std::string firstName, std::string lastName,
                        std::string password);
    Task<bool> UpgradeAccount(std::string username, std::string email, std::string firstName, std::string lastName,
                              std::string password);

    /// Signs out on the device whatever the backend says. A file that cannot be emptied throws, and leaves the
    /// player signed in, to try again.
    Task<> Logout();
    /// A failure is logged, changes nothing and yields false.
    Task<bool> DeleteAccount();
    void ClearSession();

    bool IsAuthenticated() const { return authenticated; }
    bool IsGuest() const;

private:
    struct TokenResponse;

    void SaveTokens(const Ptr<TokenResponse>& tokens);
    void BeginSession(const Ptr<TokenResponse>& tokens);
    /// Throws when a file cannot be emptied.
    void ForgetFiles();
    void ForgetAccount();

    bool authenticated = false;
};
} // namespace Vessalin
