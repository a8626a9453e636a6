// What the player can change on their own profile.

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Boot/RegisterUpgradePanel.h"
#include "Scenes/ProfileScene/ProfilePicturePickerUI.h"
#include "Scenes/ProfileScene/ProfileSceneController.h"
#include "Scenes/etc/ProfilePicture.h"

namespace Vessalin
{
// Needs currentProfile to be set, because ShowAccountState reads it. That method is also
// subscribed to the upgrade, so the button and name follow once the account has been registered.
void ProfileSceneController::SetupOwnerButtons()
{
    ShowAccountState();
    view->upgradeButton.OnClick(this, [this] { registerUpgradePanel->Show(); });
    registerUpgradePanel->OnUpgraded.Subscribe(this, &ProfileSceneController::ShowAccountState);
    view->brigadeDropdown.Show();
    view->brigadeDropdown.OnValueChanged(this, &ProfileSceneController::SelectProfileBrigade);
    view->profilePictureButton.Show();
    view->profilePictureButton.OnClick(this, &ProfileSceneController::OpenPicturePicker);
    view->introductionText.SetInteractable(true);
    view->introductionText.On("finished", this, &ProfileSceneController::UpdateIntroduction);
}

void ProfileSceneController::ShowAccountState() const
{
    // A guest's profile may bear a name that the backend made up; the account has none.
    const auto& user = UserDataManager::Instance()->User();
    // Either empty name offers the upgrade. Without a loaded user the profile's name alone
    // decides.
    view->upgradeButton.SetActive(currentProfile->username.empty() || (user && user->username.empty()));
    ShowName();
}

// The names and dropdownBrigades share one order, so an option's index leads back to its brigade.
// Runs after LoadProfile, which sets currentBrigade. The preselection is silent, or it would
// trigger SelectProfileBrigade and a needless update.
void ProfileSceneController::RefreshBrigadeDropdown()
{
    dropdownBrigades = UserDataManager::Instance()->Brigades().Values();
    std::vector<std::string> names;
    names.reserve(dropdownBrigades.size());
    for (const auto& brigade : dropdownBrigades)
        names.push_back(brigade->name);
    view->brigadeDropdown.SetOptions(std::move(names));
    for (int index = 0; index < std::ssize(dropdownBrigades); ++index)
        if (currentBrigade && currentBrigade->id == dropdownBrigades[index]->id)
            view->brigadeDropdown.SetValueWithoutNotify(index);
}

// The index refers to the copy taken when the options were filled, not to the live brigades, which
// may have changed since.
Task<> ProfileSceneController::SelectProfileBrigade(int index)
{
    if (index < 0 || index >= std::ssize(dropdownBrigades))
        co_return;
    currentBrigade = dropdownBrigades[index];
    co_await UpdateProfile({.brigade_id = currentBrigade->id});
    co_await LoadBrigade(currentBrigade);
}

// Without a choice no request is sent. The picture is loaded after the update because
// UpdateProfile replaces currentProfile; if the update fails, the old picture is drawn again.
Task<> ProfileSceneController::OpenPicturePicker()
{
    const auto chosen = co_await ProfilePicturePickerUI::Instance()->Pick();
    if (!chosen)
        co_return;
    co_await UpdateProfile({.picture = chosen->id});
    co_await LoadProfilePicture(view->profileImage, currentProfile);
}

// Unchanged text sends nothing. After the request the field takes the stored introduction, which
// is the backend's version on success and the former text on failure.
Task<> ProfileSceneController::UpdateIntroduction()
{
    const auto value = view->introductionText.Value();
    if (value == currentProfile->introduction)
        co_return;
    co_await UpdateProfile({.introduction = value});
    if (view->introductionText.Value() == value) // Unless the player has typed on.
        view->introductionText.SetValueWithoutNotify(currentProfile->introduction);
}

// The callers here fill one field each and leave the others at their defaults. A failed request or
// a reply without an id changes nothing; otherwise the store and currentProfile both take the
// reply, so callers must read currentProfile after the await.
Task<> ProfileSceneController::UpdateProfile(UserProfileUpdateRequest request)
{
    const auto updated = co_await SafeTask::Run(ApiClient::Instance()->PutAsync<UserProfile>("/profile/me", request));
    if (!updated || updated->id.empty())
        co_return;
    UserDataManager::Instance()->UpdateMyProfile(updated);
    currentProfile = updated;
}
} // namespace Vessalin
