/*
 * Opens, finds, describes and deletes accounts, each a row joined to its profile row by
 * "profile_id". Players and other accounts are opened by the same steps and told apart by
 * "is_player", but only a player's creation seeds the samples and runs the creation hook. Requests
 * without a bearer act for a player picked from the table.
 */
#include "sandbox/model/Accounts.h"

#include "sandbox/Tokens.h"
#include "sandbox/model/Brigades.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Hooks.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Samples.h"
#include "sandbox/model/Stats.h"

#include <fmt/core.h>

namespace Sandbox::Accounts
{
namespace
{
constexpr int StartingGold = 5000;
constexpr int FirstNumber = 1001;

std::string Open(World& world, const std::string& username, bool isPlayer)
{
    // The counter is kept in the world's document and also counts accounts that are not players.
    // Number 1001 gives the invite code "VES1001" and, without a username, the profile name
    // "Guest_1001"; the account's own username stays empty.
    const int number = world.document.value("next_account_number", FirstNumber);
    world.document["next_account_number"] = number + 1;

    const std::string id = world.Insert(
        "accounts", {{"username", username}, {"email", ""}, {"guest_id", ""}, {"is_player", isPlayer}})["id"];
    // The right side is evaluated first, so the account is looked up only after the profile has
    // been inserted.
    Get(world, id)["profile_id"] =
        world.Insert("profiles", {{"user_id", id},
                                  {"username", username.empty() ? fmt::format("Guest_{}", number) : username},
                                  {"last_login_at", IsoTime(world.Now())},
                                  {"level", 1},
                                  {"brigade_id", ""},
                                  {"picture", ""},
                                  {"introduction", ""},
                                  {"invite_code", fmt::format("VES{}", number)}})["id"];
    Stats::Open(world, id);
    Items::Grant(world, id, Content::Gold, StartingGold);
    return id;
}

std::vector<std::string> Ids(World& world, bool ofPlayers)
{
    std::vector<std::string> ids;
    for (const Json* account : world.Where("accounts", "is_player", ofPlayers))
        ids.push_back(account->at("id"));
    return ids;
}
} // namespace

std::string Create(World& world, const std::string& username, bool rich)
{
    Samples::SeedOnce(world);
    const auto id = Open(world, username, true);
    if (rich)
        Samples::Enrich(world, id);
    // Comes last, so the hooks find the account complete, with its extras if it is rich.
    Hooks::All().AccountCreated(world, id, rich);
    return id;
}

std::string CreateOther(World& world, const std::string& username)
{
    return Open(world, username, false);
}

void Delete(World& world, const std::string& accountId)
{
    // Runs first, while the account and its rows still exist.
    Hooks::All().AccountDeleted(world, accountId);
    Tokens::Revoke(world, accountId);
    for (auto& table : world.document)
    {
        // The document also holds plain values, such as the account counter.
        if (!table.is_object())
            continue;
        std::erase_if(table.get_ref<Json::object_t&>(), [&](const auto& entry) {
            // A row that lacks one of the keys gives null for it, which equals no id.
            const Json& row = entry.second;
            return row.is_object() &&
                   (row.value("user_id", Json()) == accountId || row.value("owner_id", Json()) == accountId);
        });
    }
    // The account's own row is inserted without "user_id" or "owner_id", so the sweep above does
    // not cover it.
    world.Table("accounts").erase(accountId);
}

Json& Get(World& world, const std::string& accountId)
{
    return world.Row("accounts", accountId, "User");
}

Json Describe(World& world, const std::string& accountId)
{
    const auto& account = Get(world, accountId);
    return {{"id", accountId},
            {"user_id", accountId},
            {"username", account.at("username")},
            {"email", account.at("email")},
            {"guest_id", account.at("guest_id")}};
}

Json& Profile(World& world, const std::string& accountId)
{
    return world.Row("profiles", Get(world, accountId).at("profile_id"), "Profile");
}

std::vector<std::string> Others(World& world)
{
    return Ids(world, false);
}

std::string Controlled(const Call& call)
{
    if (!call.bearer.empty())
        return call.AccountId();
    const auto players = Ids(call.world, true);
    if (players.empty())
        throw Refusal("Nobody has signed in yet");
    // Without a bearer, the last player in the order of `Ids` is meant.
    return players.back();
}

// Grants the character, puts it into a new brigade and points the profile at both. The brigade has
// to be created before the profile is updated, as the profile stores its id. The profile's level
// is overwritten with the level given for the hero.
Json& GrantHero(World& world, const std::string& accountId, const std::string& type, int level)
{
    auto& hero = Characters::Grant(world, accountId, type, level);
    auto& brigade = Brigades::Create(world, accountId, "Vanguard");
    Brigades::Fill(world, brigade, {hero.at("id").get<std::string>()});
    Profile(world, accountId)
        .update({{"brigade_id", brigade.at("id")}, {"picture", hero.at("character_data_id")}, {"level", level}});
    return hero;
}
} // namespace Sandbox::Accounts
