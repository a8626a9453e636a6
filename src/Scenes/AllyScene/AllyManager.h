#pragma once

#include "DataManager/Models/Ally.h"
#include "DataManager/Models/GenericResponse.h"
#include "DataManager/Models/User.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The player's allies and invites, for as long as the scene that carries it. A failed load keeps what is there,
/// and every action reloads what it may have changed, whatever its reply.
///
/// Allies go by their profile ids, and the players of an invite by their account ids.
class AllyManager : public SceneObject, public Single<AllyManager>
{
public:
    Task<> Load() { return WhenAll(LoadAllies(), LoadInvites()); }
    Task<> LoadAllies();
    Task<> LoadInvites();
    /// The players found who are no allies yet.
    Task<std::vector<Ptr<UserProfile>>> Search(std::string query);

    /// Null when the invite failed.
    Task<Ptr<GenericResponse>> SendInvite(std::string receiverId);
    Task<> Respond(std::string inviteId, bool accept);
    Task<> Remove(std::string otherId);
    Task<> CancelInvite(std::string inviteId);

    std::vector<Ptr<UserProfile>> Allies() const { return allies.Values(); }
    std::vector<AllyInviteResponse> Invites() const { return invites.Values(); }
    /// Those that the player has sent.
    std::vector<AllyInviteResponse> PendingInvites() const;
    std::vector<AllyInviteResponse> IncomingInvites() const;
    bool HasPendingInvite(const std::string& receiverId) const;
    bool IsAlly(const std::string& profileId) const { return allies.Contains(profileId); }
    static bool IsOwnAccount(const std::string& accountId);

private:
    OrderedMap<std::string, Ptr<UserProfile>> allies;
    OrderedMap<std::string, AllyInviteResponse> invites;
};
} // namespace Vessalin
