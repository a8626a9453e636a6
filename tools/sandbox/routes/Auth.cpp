/*
 * Signs players in and manages their accounts, answering with tokens or a plain message. An
 * account is a guest's as long as its username is empty, which is what GuestLogin and Upgrade
 * test. ReadCredentials makes all its checks before Register or Upgrade writes anything. Register
 * answers with a description of the account and not with tokens, so the player still has to log
 * in.
 */
#include "sandbox/Tokens.h"
#include "sandbox/model/Accounts.h"
#include "sandbox/model/Samples.h"

namespace Sandbox
{
namespace
{
constexpr int Unauthorized = 401;
constexpr int Conflict = 409;
constexpr std::size_t SaltBytes = 16;

Json* FindAccount(World& world, const std::string& key, const std::string& value)
{
    // Guests have an empty username, so a search for "" would find one of them. An empty value
    // therefore counts as no match.
    const auto found = world.Where("accounts", key, value);
    return value.empty() || found.empty() ? nullptr : found.front();
}

Reply SignIn(World& world, const std::string& accountId)
{
    Accounts::Profile(world, accountId)["last_login_at"] = IsoTime(world.Now());
    return Tokens::Issue(world, accountId);
}

/// The checked name and e-mail address and the hashed password of a registration or an upgrade.
Json ReadCredentials(const Call& call)
{
    const std::string username = call.body.at("username");
    const std::string email = call.body.at("email");
    const std::string password = call.body.at("password");
    if (username.empty() || password.empty())
        throw Refusal("Username and password are required");
    if (email.find('@') == std::string::npos)
        throw Refusal("The email address is not valid");
    if (call.body.at("confirm_password") != password)
        throw Refusal("Passwords do not match");

    Samples::SeedOnce(call.world); // The other players' names are taken too.
    if (FindAccount(call.world, "username", username))
        throw Refusal("Username already taken", Conflict);
    if (FindAccount(call.world, "email", email))
        throw Refusal("Email already registered", Conflict);

    // The salt is drawn anew for each password and stored beside the hash, because Login needs it
    // to compute the same hash again.
    const auto salt = Tokens::RandomHex(SaltBytes);
    return {{"username", username},
            {"email", email},
            {"salt", salt},
            {"password_hash", Tokens::HashPassword(password, salt)}};
}

Reply GuestLogin(Call& call)
{
    const std::string deviceId = call.body.at("device_id");
    if (deviceId.empty())
        throw Refusal("A device id is required");
    // The first login from a device creates its account, and later ones find it by "guest_id".
    // Upgrade leaves that id in place, so an upgraded account is still found here and refused with
    // 409 instead of a second guest being created.
    Json* account = FindAccount(call.world, "guest_id", deviceId);
    if (!account)
    {
        account = &Accounts::Get(call.world, Accounts::Create(call.world, "", call.options.rich));
        (*account)["guest_id"] = deviceId;
    }
    if (!account->at("username").get<std::string>().empty())
        throw Refusal("This device's account has a password", Conflict);
    return SignIn(call.world, account->at("id"));
}

Reply Login(Call& call)
{
    // An unknown name and a wrong password get the same answer. The defaults keep an account
    // without a hash or salt from throwing.
    const Json* account = FindAccount(call.world, "username", call.body.at("username"));
    if (!account || account->value("password_hash", "") !=
                        Tokens::HashPassword(call.body.at("password"), account->value("salt", "")))
        throw Refusal("Incorrect username or password", Unauthorized);
    return SignIn(call.world, account->at("id"));
}

Reply Register(Call& call)
{
    // Read before Create, so that a refused registration leaves no account behind.
    const auto credentials = ReadCredentials(call);
    const auto id = Accounts::Create(call.world, credentials.at("username"), call.options.rich);
    Accounts::Get(call.world, id).update(credentials);
    return Accounts::Describe(call.world, id);
}

Reply Upgrade(Call& call)
{
    const auto id = call.AccountId();
    auto& account = Accounts::Get(call.world, id);
    if (!account.at("username").get<std::string>().empty())
        throw Refusal("This account is already registered");
    // The argument is evaluated first, so a refusal leaves the guest as it was.
    account.update(ReadCredentials(call));
    // The profile has its own copy of the name, which must change too.
    Accounts::Profile(call.world, id)["username"] = account.at("username");
    // Revoke has to come before Issue, or it would take the new tokens as well.
    Tokens::Revoke(call.world, id);
    return Tokens::Issue(call.world, id);
}

Reply Logout(Call& call)
{
    Tokens::Revoke(call.world, call.AccountId());
    return Reply::Success("Logged out");
}

Reply DeleteAccount(Call& call)
{
    Accounts::Delete(call.world, call.AccountId());
    return Reply::Success("Account deleted");
}

void AddAuthRoutes(Routes& routes)
{
    routes.Get("/ping", [](Call&) -> Reply { return {{"message", "pong"}}; });
    routes.Post("/auth/refresh", [](Call& call) { return Tokens::Refresh(call.world, call.body.at("refresh_token")); });
    routes.Post("/auth/guest-login", GuestLogin);
    routes.Post("/auth/login", Login);
    routes.Post("/auth/register", Register);
    routes.Post("/auth/upgrade-account", Upgrade);
    routes.Post("/auth/logout", Logout);
    routes.Delete("/auth/delete-account", DeleteAccount);
}
} // namespace

SANDBOX_ROUTES(AddAuthRoutes);
} // namespace Sandbox
