/*
 * Fills the rows of the ally tabs and connects their buttons. The shared setup shows the player's
 * name, level, last login and picture; ally and search rows then connect buttons that need the
 * profile. Invite rows connect theirs on creation and need just the invite. Actions that change
 * the lists end in a refresh by the scene controller, which rebuilds the tabs and with them the
 * row that was clicked.
 */
#include "Scenes/AllyScene/AllyPrefabs.h"

#include "API/NotificationBanner.h"
#include "DataManager/SecureStorage.h"
#include "Scenes/AllyScene/AllyManager.h"
#include "Scenes/AllyScene/AllySceneController.h"
#include "Scenes/AllyScene/LastLoginText.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(AllyProfilePrefab);
REGISTER_SCENE_OBJECT(SearchPrefab);
REGISTER_SCENE_OBJECT(PendingInvitePrefab);
REGISTER_SCENE_OBJECT(RequestPrefab);

Task<> AllyPrefab::Setup(Ptr<UserProfile> shown)
{
    profile = std::move(shown);
    // Lets an invite row stay usable when its player's profile is null.
    if (!profile)
        co_return;
    lastLoginText.SetText(GetLastLoginText(profile->last_login_at, Time::UtcNow()));
    usernameText.SetText(profile->username);
    levelText.SetText(fmt::format("Level: {}", profile->level));
    co_await LoadProfilePicture(profileImage, profile);
}

Task<> AllyProfilePrefab::Setup(Ptr<UserProfile> shown)
{
    co_await AllyPrefab::Setup(shown);
    profileButton.ReplaceOnClick(this, &AllyProfilePrefab::OpenProfile);
    sendGiftsButton.ReplaceOnClick(this, ToastNotImplemented);
    // RemoveAlly takes the profile by value, so it keeps its own copy when the refresh destroys
    // this row.
    removeButton.ReplaceOnClick(this, [this] { AllySceneController::Instance()->RemoveAlly(*profile); });
}

void AllyProfilePrefab::OpenProfile() const
{
    // The account id, not the profile id, is left for the next scene, so it must be saved before
    // the load.
    SecureStorage::SaveSelectedProfileID(profile->user_id);
    Scenes::Load("ProfileScene");
}

Task<> SearchPrefab::Setup(Ptr<UserProfile> shown)
{
    co_await AllyPrefab::Setup(shown);
    requestButton.ReplaceOnClick(this, &SearchPrefab::RequestInvite);
    // Invites name their players by account id, hence user_id and not the profile's id.
    requestButton.SetInteractable(!AllyManager::Instance()->HasPendingInvite(profile->user_id));
}

Task<> SearchPrefab::RequestInvite()
{
    // Disabled before the wait, so that a second click cannot send the invite twice.
    requestButton.SetInteractable(false);
    if (co_await AllyManager::Instance()->SendInvite(profile->user_id))
        Toast("Request sent.");
}

Task<> InvitePrefab::Setup(Ptr<UserProfile> shown, AllyInviteResponse shownInvite)
{
    // Stored before the profile is looked at, since the buttons need the invite even when the
    // profile is null.
    invite = std::move(shownInvite);
    return Setup(std::move(shown));
}

void PendingInvitePrefab::OnCreated()
{
    cancelButton.OnClick(this, [this] { AllySceneController::Instance()->CancelInvite(invite); });
}

void RequestPrefab::OnCreated()
{
    acceptButton.OnClick(this, [this] { Respond(true); });
    rejectButton.OnClick(this, [this] { Respond(false); });
}

Task<> RequestPrefab::Respond(bool accept)
{
    co_await AllyManager::Instance()->Respond(invite.id, accept);
    // Rebuilding the tabs destroys this row, so nothing after this call may touch its members.
    co_await AllySceneController::Instance()->Refresh();
}
} // namespace Vessalin
