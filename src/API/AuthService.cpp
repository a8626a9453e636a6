/*
 * Signs the player in and out and keeps three things in step: the tokens in ApiClient, their
 * stored copy in SecureStorage, and the authenticated flag. SaveTokens sets all three and
 * ClearSession resets them. Guest login and login pass through BeginSession, which first marks a
 * fresh sign-in; an account upgrade goes to SaveTokens directly. Logout and account deletion also
 * clear the user and collection data, and do so before they touch the stored tokens.
 */
#include "API/AuthService.h"

#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/CollectionManager.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Platform/Device.h"

namespace Vessalin
{
namespace
{
struct GuestLoginRequest
{
    std::string device_id;
    RECORD_FIELDS(device_id)
};

struct LoginRequest
{
    std::string username;
    std::string password;
    RECORD_FIELDS(username, password)
};

struct AccountRequest
{
    std::string username;
    std::string email;
    std::string first_name;
    std::string last_name;
    std::string password;
    // Filled from the member above when the initializer stops at five values, as both callers' do;
    // password must therefore stay declared before it.
    std::string confirm_password = password;
    RECORD_FIELDS(username, email, first_name, last_name, password, confirm_password)
};
} // namespace

struct AuthService::TokenResponse
{
    // Static, so that a null reply can be asked about too. The token_type is not looked at.
    static bool IsWhole(const Ptr<TokenResponse>& reply)
    {
        return reply && !reply->access_token.empty() && !reply->refresh_token.empty();
    }

    std::string access_token;
    std::string refresh_token;
    std::string token_type;
    RECORD_FIELDS(access_token, refresh_token, token_type)
};

Task<bool> AuthService::Initialize()
{
    // Remains false when the refresh throws, even though the client holds the stored tokens by
    // then.
    authenticated = false;
    const auto stored = SecureStorage::LoadTokens();
    if (stored.access.value_or("").empty() || stored.refresh.value_or("").empty())
        co_return false;

    // Must come before the refresh, which reads the refresh token from the client and yields false
    // without a request if there is none.
    ApiClient::Instance()->SetTokens(*stored.access, *stored.refresh);
    try
    {
        authenticated = co_await ApiClient::Instance()->ForceRefreshToken();
    }
    catch (const ApiException& error)
    {
        // The stored session stays for the next try: only the backend's refusal ends it.
        Log::Warning("Session restore failed: {}", error.what());
        throw std::runtime_error("Could not renew the session. Please try again.");
    }
    // Only failure needs work here: on success the client has already stored the renewed pair.
    if (!authenticated)
    {
        Log::Warning("Session restore failed: the tokens could not be renewed");
        ClearSession();
    }
    co_return authenticated;
}

Task<bool> AuthService::GuestLogin()
{
    const auto tokens = co_await SafeTask::Run(
        ApiClient::Instance()->PostAsync<TokenResponse>("/auth/guest-login", GuestLoginRequest{Device::UniqueId()}));
    // A failed request arrives as null and leaves the same way as a reply that lacks a token.
    if (!TokenResponse::IsWhole(tokens))
    {
        Toast("Guest ID allready in use. Login with Credentials.");
        co_return false;
    }
    BeginSession(tokens);
    co_return true;
}

// Never yields false: a refused request, or a reply without both tokens, leaves as an exception.
Task<bool> AuthService::Login(std::string username, std::string password)
{
    BeginSession(
        co_await ApiClient::Instance()->PostAsync<TokenResponse>("/auth/login", LoginRequest{username, password}));
    co_return true;
}

Task<bool> AuthService::Register(std::string username, std::string email, std::string firstName, std::string lastName,
                                 std::string password)
{
    co_await ApiClient::Instance()->PostAsync<Json>("/auth/register",
                                                    AccountRequest{username, email, firstName, lastName, password});
    co_return true;
}

Task<bool> AuthService::UpgradeAccount(std::string username, std::string email, std::string firstName,
                                       std::string lastName, std::string password)
{
    // No fresh sign-in is marked, since the account's cached data stays in use and is only patched
    // below.
    SaveTokens(co_await ApiClient::Instance()->PostAsync<TokenResponse>(
        "/auth/upgrade-account", AccountRequest{username, email, firstName, lastName, password}));

    const auto store = UserDataManager::Instance();
    if (store->Profile())
        store->Profile()->username = username;
    if (store->User())
    {
        // A name that is not empty also turns IsGuest to false.
        store->User()->username = username;
        store->User()->email = email;
        store->SaveCache();
    }
    co_return true;
}

Task<> AuthService::Logout()
{
    // The files before the backend ends the session: a write that fails then leaves one that still works.
    ForgetFiles();
    // The request needs the access token, and a sign-out during its wait would unwind this task,
    // so ClearSession has to follow it. A failure is only logged and the local sign-out goes on.
    try
    {
        co_await ApiClient::Instance()->PostAsync<Json>("/auth/logout", nullptr);
    }
    catch (const std::exception& error)
    {
        Log::Warning("Logout failed: {}", error.what());
    }
    SecureStorage::ClearAll();
    ClearSession();
}

Task<bool> AuthService::DeleteAccount()
{
    try
    {
        co_await ApiClient::Instance()->DeleteAsync<Json>("/auth/delete-account");
        // Reached only once the backend has accepted the deletion; a failed request skips it.
        ForgetAccount();
        co_return true;
    }
    catch (const std::exception& error)
    {
        Log::Error("Delete account failed: {}", error.what());
        co_return false;
    }
}

// Leaves the user and collection data alone. SignOut also unwinds requests that are still waiting
// for a reply.
void AuthService::ClearSession()
{
    SecureStorage::ClearTokens();
    ApiClient::Instance()->SignOut();
    authenticated = false;
}

bool AuthService::IsGuest() const
{
    const auto& user = UserDataManager::Instance()->User();
    // With no user loaded the answer is false, so false does not prove a full account.
    return user && user->username.empty();
}

void AuthService::SaveTokens(const Ptr<TokenResponse>& tokens)
{
    // Checked before anything changes, so an incomplete reply leaves an existing session as it
    // was.
    if (!TokenResponse::IsWhole(tokens))
        throw std::runtime_error("The server sent no sign-in. Please try again.");
    ApiClient::Instance()->SetTokens(tokens->access_token, tokens->refresh_token);
    SecureStorage::SaveTokens(tokens->access_token, tokens->refresh_token);
    authenticated = true;
}

void AuthService::BeginSession(const Ptr<TokenResponse>& tokens)
{
    // Before the tokens, so that a kill in between cannot pair them with another account's cache.
    if (TokenResponse::IsWhole(tokens))
        SecureStorage::SaveFreshSignIn(true);
    SaveTokens(tokens);
}

void AuthService::ForgetFiles()
{
    UserDataManager::Instance()->ClearAll();
    CollectionManager::Instance()->Clear();
}

void AuthService::ForgetAccount()
{
    // The files first: a write that fails then leaves the session as it was.
    ForgetFiles();
    SecureStorage::ClearAll();
    // Still needed after the storage is emptied, for the tokens in memory and the flag.
    ClearSession();
}
} // namespace Vessalin
