#pragma once

#include "DataManager/Models/ProfileRequests.h"
#include "DataManager/Models/User.h"
#include "Scenes/ProfileScene/ProfileSceneView.h"
#include "Scenes/etc/IntroAbstract.h"

namespace Vessalin
{
class RegisterUpgradePanel;

/// The profile that the stored selection names: the player's own by its profile id, or anyone's by account id.
class ProfileSceneController : public IntroAbstract, public Single<ProfileSceneController>
{
public:
    /// Shows the character's stats; neither the carousel's page nor the view changes.
    void SelectCharacter(const Ptr<PlayerCharacter>& character) const;

private:
    void OnCreated() override;
    Task<> Initialize();
    Task<> LoadProfile();
    void ShowName() const;
    Task<> LoadBrigade(Ptr<Brigade> brigade);
    void SetView(bool characters);

    // Another player's profile.
    Task<> SetupVisitorButtons();
    Task<> RequestInvite();
    Task<> FriendlyBattle();

    // The own profile, in ProfileEditing.cpp.
    void SetupOwnerButtons();
    void ShowAccountState() const;
    void RefreshBrigadeDropdown();
    Task<> SelectProfileBrigade(int index);
    Task<> OpenPicturePicker();
    Task<> UpdateIntroduction();
    Task<> UpdateProfile(UserProfileUpdateRequest request);

    Ref<ProfileSceneView> view = Bind("view");
    Ref<RegisterUpgradePanel> registerUpgradePanel = Bind("registerUpgradePanel");
    Button backButton = Bind("backButton");
    std::string currentProfileID;
    bool isOwnProfile = false;
    Ptr<UserProfile> currentProfile;
    Ptr<Brigade> currentBrigade;
    std::vector<Ptr<Brigade>> dropdownBrigades;
    bool showingCharacters = false;
};
} // namespace Vessalin
