#pragma once

#include "DataManager/Models/Ally.h"
#include "Scenes/etc/ProfilePicture.h"

namespace Vessalin
{
/// A row about one player, filled once. Without a profile it keeps the template's texts.
class AllyPrefab : public SceneObject
{
public:
    virtual Task<> Setup(Ptr<UserProfile> shown);

protected:
    Ptr<UserProfile> profile;

private:
    Ref<ZoomedHeadUI> profileImage = Bind("profileImage");
    Label levelText = Bind("levelText");
    Label usernameText = Bind("usernameText");
    Label lastLoginText = Bind("lastLoginText");
};

/// An ally.
class AllyProfilePrefab : public AllyPrefab
{
public:
    Task<> Setup(Ptr<UserProfile> shown) override;

private:
    void OpenProfile() const;

    Button profileButton = Bind("profileButton");
    Button sendGiftsButton = Bind("sendGiftsButton");
    Button removeButton = Bind("removeButton");
};

/// A player found by the search.
class SearchPrefab : public AllyPrefab
{
public:
    Task<> Setup(Ptr<UserProfile> shown) override;

private:
    Task<> RequestInvite();

    Button requestButton = Bind("requestButton");
};

/// An invite. Its buttons work even when the other player's profile could not be had.
class InvitePrefab : public AllyPrefab
{
public:
    using AllyPrefab::Setup;
    Task<> Setup(Ptr<UserProfile> shown, AllyInviteResponse shownInvite);

protected:
    AllyInviteResponse invite;
};

/// An invite that the player has sent.
class PendingInvitePrefab : public InvitePrefab
{
    void OnCreated() override;

    Button cancelButton = Bind("cancelButton");
};

/// An invite that the player has received.
class RequestPrefab : public InvitePrefab
{
    void OnCreated() override;
    Task<> Respond(bool accept);

    Button acceptButton = Bind("acceptButton");
    Button rejectButton = Bind("rejectButton");
};
} // namespace Vessalin
