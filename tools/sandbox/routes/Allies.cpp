// An alliance is two rows of "allies", one for each side; "ally_invites" holds only the unanswered.

#include "sandbox/model/Accounts.h"
#include "sandbox/model/Battles.h"
#include "sandbox/model/Deliveries.h"
#include "sandbox/model/Hooks.h"

namespace Sandbox
{
namespace
{
// Thirty days, in the seconds that World::Now counts.
constexpr std::int64_t SecondsOpen = std::int64_t{30} * 24 * 60 * 60;

// Looks up one direction only. That is enough as long as Ally and Part write and erase both rows
// together.
bool AreAllies(World& world, const std::string& one, const std::string& other)
{
    return world.Table("allies").contains(one + "/" + other);
}

// The key is made of both ids, so allying the same pair again overwrites its two rows instead of
// adding more. Each side has a row with itself as "user_id", which lets List find the allies of
// either by that one column.
void Ally(World& world, const std::string& one, const std::string& other)
{
    world.Table("allies")[one + "/" + other] = {{"user_id", one}, {"ally_id", other}};
    world.Table("allies")[other + "/" + one] = {{"user_id", other}, {"ally_id", one}};
}

void Part(World& world, const std::string& one, const std::string& other)
{
    world.Table("allies").erase(one + "/" + other);
    world.Table("allies").erase(other + "/" + one);
}

// Goes through the whole table and returns copies of the invites the account sent or received. As
// they are copies, LeaveAllies can erase from the table while it walks the result.
Json InvitesOf(World& world, const std::string& accountId)
{
    auto invites = Json::array();
    for (const auto& invite : world.Table("ally_invites"))
        if (invite.at("sender_id") == accountId || invite.at("receiver_id") == accountId)
            invites.push_back(invite);
    return invites;
}

// Makes every check before the insert, so a refused invite leaves neither a row nor a notice.
void Invite(World& world, const std::string& sender, const std::string& receiver)
{
    Accounts::Get(world, receiver);
    if (sender == receiver)
        throw Refusal("You cannot invite yourself");
    if (AreAllies(world, sender, receiver))
        throw Refusal("You are already allies");
    // Direction does not matter: while B's invite to A waits, A cannot invite B but has to answer
    // or let B cancel.
    for (const auto& invite : InvitesOf(world, sender))
        if (invite.at("sender_id") == receiver || invite.at("receiver_id") == receiver)
            throw Refusal("An invite between you is already waiting");

    world.Insert("ally_invites", {{"sender_id", sender},
                                  {"receiver_id", receiver},
                                  {"status", "pending"},
                                  {"created_at", IsoTime(world.Now())},
                                  {"expires_at", IsoTime(world.Now() + SecondsOpen)}});
    Deliveries::Notify(world, receiver, "ALLY_INVITE", "Ally invite", "Would like to be your ally.",
                       {{"sender_id", sender}});
}

/// Removes the invite in which the caller plays that role, and returns it.
Json TakeInvite(Call& call, const std::string& inviteId, const std::string& role)
{
    // The role names the column that must hold the caller: "sender_id" to cancel, "receiver_id" to
    // answer, so nobody can accept an invite of their own. The row is copied before the erase,
    // since Respond still needs its sender.
    Json invite = call.world.OwnedRow("ally_invites", inviteId, "Invite", call.AccountId(), role);
    call.world.Table("ally_invites").erase(inviteId);
    return invite;
}

Reply List(Call& call)
{
    auto profiles = Json::array();
    for (const Json* row : call.world.Where("allies", "user_id", call.AccountId()))
        profiles.push_back(Accounts::Profile(call.world, row->at("ally_id")));
    return profiles;
}

Reply SendInvite(Call& call)
{
    Invite(call.world, call.AccountId(), call.body.at("receiver_id"));
    return Reply::Success("Invite sent");
}

Reply CancelInvite(Call& call)
{
    TakeInvite(call, call.Query("invite_id"), "sender_id");
    return Reply::Success("Invite cancelled");
}

Reply Respond(Call& call)
{
    const auto accountId = call.AccountId();
    // Either answer uses the invite up, and the sender is told of both. After a refusal no row is
    // left between the two, so they may invite each other again.
    const std::string sender = TakeInvite(call, call.body.at("invite_id"), "receiver_id").at("sender_id");
    const bool accept = call.body.at("accept");
    if (accept)
        Ally(call.world, accountId, sender);
    Deliveries::Notify(call.world, sender, accept ? "ALLY_ACCEPT" : "ALLY_DECLINE", "Ally invite",
                       accept ? "Accepted your invite." : "Declined your invite.", {{"user_id", accountId}});
    return Reply::Success("Invite answered");
}

/// Here alone the other player goes by the id of the profile.
Reply Remove(Call& call)
{
    const auto accountId = call.AccountId();
    // Rows of "allies" hold account ids, so the profile's id is first turned into the id of its
    // account.
    const std::string other = call.world.Row("profiles", call.Query("other_id"), "Profile").at("user_id");
    // Without this check, removing a stranger would be reported as a success, since Part would
    // merely find nothing to erase.
    if (!AreAllies(call.world, accountId, other))
        throw Refusal("Ally not found", 404);
    Part(call.world, accountId, other);
    return Reply::Success("Ally removed");
}

Reply FriendlyBattle(Call& call)
{
    const auto accountId = call.AccountId();
    const std::string ally = call.body.at("ally_id");
    if (!AreAllies(call.world, accountId, ally))
        throw Refusal("Ally not found", 404);
    // The opponent is the brigade that the ally's profile shows at this moment. The caller names
    // their own brigade, and the battle brings no experience.
    const Battles::Plan plan{.type = Battles::Friendly,
                             .playerBrigadeId = call.body.at("brigade_id"),
                             .enemyBrigadeId = Accounts::Profile(call.world, ally).at("brigade_id"),
                             .experience = 0,
                             .precomputed = true};
    return {{"id", Battles::Create(call.world, accountId, plan)}};
}

/// The other players never answer, so everyone is invited by one of them, and a rich account has more of each kind.
void MakeAcquaintances(World& world, const std::string& accountId, bool rich)
{
    // Runs for every account created. A rich one needs at least eight others, since index 7 is
    // used. The indexes must stay distinct: Invite refuses a pair that already has an invite
    // waiting or an alliance.
    const auto others = Accounts::Others(world);
    Invite(world, others.at(0), accountId);
    if (!rich)
        return;
    Invite(world, others.at(3), accountId);
    Invite(world, accountId, others.at(7));
    for (const int index : {1, 4, 5})
        Ally(world, accountId, others.at(index));
}

void LeaveAllies(World& world, const std::string& accountId)
{
    // Where gives pointers into the table, and Part erases the very rows they point to, so the
    // loop walks a copy made by ToArray.
    for (const auto& row : ToArray(world.Where("allies", "user_id", accountId)))
        Part(world, accountId, row.at("ally_id"));
    // Takes the invites in both directions, so no other player is left with one from or to an
    // account that is gone.
    for (const auto& invite : InvitesOf(world, accountId))
        world.Table("ally_invites").erase(invite.at("id").get<std::string>());
}

void AddAllyRoutes(Routes& routes)
{
    routes.Get("/social/ally/list", List);
    // Sent and received invites come in one list; "sender_id" and "receiver_id" tell them apart.
    routes.Get("/social/ally/invites", [](Call& call) { return InvitesOf(call.world, call.AccountId()); });
    routes.Post("/social/ally/invite", SendInvite);
    routes.Delete("/social/ally/invite/cancel", CancelInvite);
    routes.Post("/social/ally/respond", Respond);
    routes.Delete("/social/ally/remove", Remove);
    routes.Post("/social/ally/battle", FriendlyBattle);
}
} // namespace

SANDBOX_ROUTES(AddAllyRoutes);
SANDBOX_HOOK(AccountCreated, MakeAcquaintances);
SANDBOX_HOOK(AccountDeleted, LeaveAllies);
} // namespace Sandbox
