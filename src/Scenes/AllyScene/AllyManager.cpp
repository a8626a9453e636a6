/*
 * Mirrors the player's allies and invites from the backend in two ordered maps, and sends the
 * player's changes there. An action never edits the maps itself: it awaits its request and then
 * reloads the maps it concerns. The invite queries filter a copy of the loaded invites by whether
 * the signed-in user sent them, so their answers are as fresh as the last successful load.
 */
#include "Scenes/AllyScene/AllyManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"

#include <algorithm>

namespace Vessalin
{
namespace
{
using Profiles = std::vector<Ptr<UserProfile>>;
using InviteList = std::vector<AllyInviteResponse>;
} // namespace

REGISTER_SCENE_OBJECT(AllyManager);

Task<> AllyManager::LoadAllies()
{
    const auto reply = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<Profiles>("/social/ally/list"));
    if (!reply)
        co_return;
    // Cleared after the wait, not before it, so that readers keep the old allies while the request
    // runs. Clearing also drops those whom the backend no longer lists.
    allies.Clear();
    for (const auto& profile : *reply)
        allies.Set(profile->id, profile);
}

Task<> AllyManager::LoadInvites()
{
    const auto reply = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<InviteList>("/social/ally/invites"));
    if (!reply)
        co_return;
    invites.Clear();
    for (const auto& invite : *reply)
        invites.Set(invite.id, invite);
}

Task<Profiles> AllyManager::Search(std::string query)
{
    const auto endpoint = Endpoint("/social/users/search").Query("query", query);
    const auto found = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<Profiles>(endpoint));
    if (!found)
        co_return {};
    // Compares with the allies loaded last. The player's own profile is not removed here; the
    // search panel skips it.
    std::erase_if(*found, [this](const auto& profile) { return IsAlly(profile->id); });
    co_return *found;
}

Task<Ptr<GenericResponse>> AllyManager::SendInvite(std::string receiverId)
{
    const auto reply = co_await SafeTask::Run(
        ApiClient::Instance()->PostAsync<GenericResponse>("/social/ally/invite", AllyInviteRequest{receiverId}));
    // Brings the new invite into the map, where HasPendingInvite looks for it.
    co_await LoadInvites();
    co_return reply;
}

Task<> AllyManager::Respond(std::string inviteId, bool accept)
{
    co_await SafeTask::Run(ApiClient::Instance()->PostAsync<GenericResponse>("/social/ally/respond",
                                                                             AllyRespondRequest{inviteId, accept}));
    // An accepted invite leaves one map and adds to the other, so both are reloaded.
    co_await Load();
}

Task<> AllyManager::Remove(std::string otherId)
{
    const auto endpoint = Endpoint("/social/ally/remove").Query("other_id", otherId);
    co_await SafeTask::Run(ApiClient::Instance()->DeleteAsync<GenericResponse>(endpoint));
    co_await LoadAllies();
}

Task<> AllyManager::CancelInvite(std::string inviteId)
{
    const auto endpoint = Endpoint("/social/ally/invite/cancel").Query("invite_id", inviteId);
    co_await SafeTask::Run(ApiClient::Instance()->DeleteAsync<GenericResponse>(endpoint));
    co_await LoadInvites();
}

InviteList AllyManager::PendingInvites() const
{
    // Invites returns a copy, so the erasing below leaves the map whole.
    auto sent = Invites();
    std::erase_if(sent, [](const auto& invite) { return !IsOwnAccount(invite.sender_id); });
    return sent;
}

InviteList AllyManager::IncomingInvites() const
{
    auto received = Invites();
    std::erase_if(received, [](const auto& invite) { return IsOwnAccount(invite.sender_id); });
    return received;
}

bool AllyManager::HasPendingInvite(const std::string& receiverId) const
{
    // Only sent invites count; one received from the same player does not.
    return std::ranges::count(PendingInvites(), receiverId, &AllyInviteResponse::receiver_id) > 0;
}

bool AllyManager::IsOwnAccount(const std::string& accountId)
{
    const auto& user = UserDataManager::Instance()->User();
    // False while no user is loaded; every invite then passes as incoming and none as pending.
    return user && user->id == accountId;
}
} // namespace Vessalin
