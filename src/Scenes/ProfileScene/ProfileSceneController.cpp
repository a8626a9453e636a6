/*
 * Loads the selected profile and shows it with the buttons that suit its owner or a visitor.
 * Initialize resolves the stored id, decides whose profile it is, sets up the buttons and then
 * runs LoadProfile, which goes on to the brigade and its characters. The methods share
 * currentProfile and currentBrigade, so those are set before the drawing that reads them. SetView
 * then switches between the brigade and the characters.
 */
#include "Scenes/ProfileScene/ProfileSceneController.h"

#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/AllyScene/AllyManager.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"
#include "Scenes/etc/MenuButtons.h"
#include "Scenes/etc/ProfilePicture.h"

namespace Vessalin
{
namespace
{
// Takes the first brigade in the container's order, or null if the player has none.
Ptr<Brigade> FirstOwnBrigade()
{
    const auto& brigades = UserDataManager::Instance()->Brigades();
    return brigades.empty() ? nullptr : brigades.begin()->second;
}

// The assignments are copied so that they outlast the awaits. Characters load one after another in
// assignment order, and those not found are skipped, so the result can be shorter than the
// brigade.
Task<std::vector<Ptr<PlayerCharacter>>> LoadCharacters(std::vector<BrigadeAssignment> assignments)
{
    std::vector<Ptr<PlayerCharacter>> characters;
    for (const auto& assignment : assignments)
        if (auto found =
                co_await UserDataManager::Instance()->GetCharacterAsync(assignment.playerCharacter_id, false, false))
            characters.push_back(std::move(found));
    co_return characters;
}
} // namespace

REGISTER_SCENE_OBJECT(ProfileSceneView);
REGISTER_SCENE_OBJECT(ProfileSceneController);

void ProfileSceneController::OnCreated()
{
    IntroAbstract::OnCreated();
    backButton.OnClick(this, &MenuButtons::GoToPrevious);
    view->switchButton.OnClick(this, [this] { SetView(!showingCharacters); });
    Initialize();
}

Task<> ProfileSceneController::Initialize()
{
    const LoadingScope loading;
    currentProfileID = SecureStorage::LoadSelectedProfileID();
    if (currentProfileID.empty())
        co_return Toast("No profile selected.");

    // A match with the own profile id saves the request. A selection by the own account id misses
    // here and is fetched.
    const auto own = UserDataManager::Instance()->Profile();
    if (own && own->id == currentProfileID)
        currentProfile = own;
    else
        currentProfile = co_await UserDataManager::Instance()->GetProfileAsync(currentProfileID, false);
    if (!currentProfile)
        co_return Toast("Profile not found.");

    // Compares the loaded profile's id, not the stored one, so the own profile is also recognised
    // when it was selected by account id.
    isOwnProfile = own && own->id == currentProfile->id;
    if (isOwnProfile)
    {
        currentProfile = own; // A copy fetched by account id is kept for the whole run, and misses later edits.
        SetupOwnerButtons();
    }
    else
        co_await SetupVisitorButtons();
    // The dropdown comes after this because it preselects the currentBrigade set here.
    co_await LoadProfile();
    if (isOwnProfile)
        RefreshBrigadeDropdown();
    SetView(false);
}

Task<> ProfileSceneController::LoadProfile()
{
    ShowName();
    view->levelText.SetText(fmt::format("Level: {}", currentProfile->level));
    view->introductionText.SetValueWithoutNotify(currentProfile->introduction);
    co_await LoadProfilePicture(view->profileImage, currentProfile);

    // An own profile without a chosen brigade falls back on the player's first one; for anyone
    // else the profile's brigade id is looked up.
    if (isOwnProfile && currentProfile->brigade_id.empty())
        currentBrigade = FirstOwnBrigade();
    else
        currentBrigade = co_await UserDataManager::Instance()->GetBrigadeAsync(currentProfile->brigade_id, false);
    co_await LoadBrigade(currentBrigade);
}

// The placeholder stands in for an empty name on the own profile alone.
void ProfileSceneController::ShowName() const
{
    const auto& name = currentProfile->username;
    view->usernameText.SetText(isOwnProfile && name.empty() ? "Username" : name);
}

// Also called when the owner picks another brigade. A null brigade still reaches the brigade view,
// which then shows its notice. The first character's stats are shown at once, and an empty brigade
// clears them.
Task<> ProfileSceneController::LoadBrigade(Ptr<Brigade> brigade)
{
    view->profileBrigadeView->SetBrigade(brigade);
    if (!brigade)
        co_return;
    const auto characters = co_await LoadCharacters(brigade->assignments);
    view->profileCharacterCarousel->Setup(characters);
    if (characters.empty())
        view->profileCharacterView->Clear();
    else
        SelectCharacter(characters.front());
}

// Reached from LoadBrigade and from the carousel's page changes. A null character leaves the stats
// as they are.
void ProfileSceneController::SelectCharacter(const Ptr<PlayerCharacter>& character) const
{
    if (character)
        view->profileCharacterView->RenderCharacter(*character);
}

// The brigade is shown or the carousel with its stats, never both. The button names the view that
// a tap leads to, so it reads "Characters" while the brigade is shown.
void ProfileSceneController::SetView(bool characters)
{
    showingCharacters = characters;
    view->profileBrigadeView->Self().SetActive(!characters);
    view->profileCharacterCarousel->Self().SetActive(characters);
    view->profileCharacterView->Self().SetActive(characters);
    view->switchButton.SetText(characters ? "Brigade" : "Characters");
}

// The allies must be loaded before IsAlly is asked. Allies get gifts and battle, others the
// request button.
Task<> ProfileSceneController::SetupVisitorButtons()
{
    co_await AllyManager::Instance()->LoadAllies();
    const bool ally = AllyManager::Instance()->IsAlly(currentProfile->id);
    view->giftsButton.SetActive(ally);
    view->battleButton.SetActive(ally);
    view->requestButton.SetActive(!ally);
    view->giftsButton.OnClick(this, ToastNotImplemented);
    view->battleButton.OnClick(this, &ProfileSceneController::FriendlyBattle);
    view->requestButton.OnClick(this, &ProfileSceneController::RequestInvite);
}

Task<> ProfileSceneController::RequestInvite()
{
    // Disabled before the await, so a second tap cannot send another invite while the first is
    // under way.
    view->requestButton.SetInteractable(false);
    if (co_await AllyManager::Instance()->SendInvite(currentProfileID))
        Toast("Request sent.");
}

// Prefers the stored battle brigade and falls back on the first own one. With neither, no request
// is sent.
Task<> ProfileSceneController::FriendlyBattle()
{
    FriendlyBattleRequest request{currentProfileID, SecureStorage::LoadCurrentBattleBrigadeID()};
    if (request.brigade_id.empty())
    {
        const auto first = FirstOwnBrigade();
        if (!first)
            co_return Toast("No brigade available.");
        request.brigade_id = first->id;
    }

    const auto battle = co_await SafeTask::Run(
        ApiClient::Instance()->PostAsync<Vessalin::FriendlyBattle>("/social/ally/battle", request));
    // A late reply must not replace the battle and the way back of wherever the player has gone.
    if (!battle || IsRemoved())
        co_return;
    MenuButtons::GoToBattle(battle->id, sceneName);
}
} // namespace Vessalin
