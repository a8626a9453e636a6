/*
 * Runs the home screen for a signed-in player. OnCreated hides the loading screen and stops when
 * there is no session, leaves for the login bonus on the day's first visit, or else starts
 * Initialize. That wires the buttons and shows the stored profile at once, then waits for the
 * stats and the badge counts together. Stats are read back from UserDataManager and counts from
 * the response, and both are written into the elements of HomeSceneView.
 */
#include "API/ApiClient.h"
#include "API/AuthService.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/StatsService.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/Experience.h"
#include "Scenes/Home/HomeSceneView.h"
#include "Scenes/Home/MoreButtonsPanel.h"
#include "Scenes/Home/RegenText.h"
#include "Scenes/LoadingScreen/LoadingScreen.h"

namespace Vessalin
{
namespace
{
// Larger counts are shown as this number, so 150 appears as 99.
constexpr int LargestBadgeCount = 99;

struct HomeDataResponse
{
    // The counts default to zero, which hides the badge.
    int wagon_count = 0;
    int user_notification_count = 0;
    int system_notification_count = 0;
    int pact_count = 0;
    RECORD_FIELDS(wagon_count, user_notification_count, system_notification_count, pact_count)
};

void ConfigureNotification(const Label& notification, int count)
{
    notification.SetActive(count > 0);
    if (count > 0)
        notification.SetNumber(std::min(count, LargestBadgeCount));
}

bool IsOnCampaign()
{
    return !SecureStorage::LoadCurrentCampaignID().empty();
}

/// On the day's first visit, hands over to the login bonus.
bool FirstDailyLogin()
{
    if (SecureStorage::LoadLastLoginDate() == SecureStorage::Today())
        return false;
    // The date is saved before leaving, so that the next visit today returns false above and the
    // home scene loads normally.
    SecureStorage::SaveLastLoginDate();
    Scenes::Load("LoginBonusScene");
    return true;
}

void OpenOwnProfile()
{
    const auto& profile = UserDataManager::Instance()->Profile();
    if (!profile)
    {
        Toast("Your profile is not available.");
        return;
    }
    // The id has to be stored before the scene changes, since Load is given only a scene name.
    SecureStorage::SaveSelectedProfileID(profile->id);
    Scenes::Load("ProfileScene");
}
} // namespace

/// The hub: the player's standing, the badges, and the ways to every feature.
class HomeSceneController : public SceneObject, public Single<HomeSceneController>
{
    void OnCreated() override
    {
        // Without a session no button is wired and no data is fetched here.
        if (!AuthService::Instance()->IsAuthenticated())
            LoadingScreen::Instance()->Hide();
        else if (!FirstDailyLogin())
            Initialize();
    }

    Task<> Initialize()
    {
        // Lives until the coroutine ends, so it spans the awaits below.
        const LoadingScope loading;
        RegisterButtons();
        RefreshProfile();
        co_await WhenAll(RefreshStats(), ConfigureNotifications());
        view->adventureButton.SetText(IsOnCampaign() ? "Resume" : "Adventure");
        // The scene may have been left during the awaits; then it must not record itself as the
        // previous one.
        if (!IsRemoved())
            SecureStorage::SavePreviousScene("HomeScene");
    }

    void RegisterButtons()
    {
        view->usernameButton.OnClick(this, OpenOwnProfile);
        // The campaign is looked up again on the tap, so the destination doesn't depend on the
        // label set earlier.
        view->adventureButton.OnClick(this,
                                      [] { Scenes::Load(IsOnCampaign() ? "CampaignScene" : "CampaignSelectScene"); });
        view->forgePactButton.OnClick(this, [] { Scenes::Load("PactScene"); });
        view->vessalinButton.OnClick(this, [] { Scenes::Load("VessalinScene"); });
        view->shopButton.OnClick(this, ToastNotImplemented);
        view->wagonButton.OnClick(this, [] { Scenes::Load("WagonScene"); });
        view->boardButton.OnClick(this, [] { Scenes::Load("BoardScene"); });
        view->infoButton.OnClick(this, [] { Scenes::Load("InfoScene"); });
        view->moreButton.OnClick(this, [] { InstanceOrMake<MoreButtonsPanel>("MoreButtonsPanel")->Toggle(); });
    }

    void RefreshProfile() const
    {
        const auto store = UserDataManager::Instance();
        const auto& profile = store->Profile();
        view->usernameText.SetText(profile && !profile->username.empty() ? profile->username : "Username");
        // Without a stored hero the level and experience elements keep what they had.
        if (const auto hero = store->GetCharacter(SecureStorage::LoadHeroID()))
        {
            view->levelText.SetText(fmt::format("Level {}", hero->level));
            ShowExperience(*hero, view->xpSlider, view->xpLeftText);
        }
    }

    Task<> RefreshStats()
    {
        co_await StatsService::Instance()->RefreshEnergy(false);
        co_await StatsService::Instance()->RefreshMorale(false);
        // Reads the store only after both refreshes; a stat that is absent leaves its elements
        // untouched.
        if (const auto energy = UserDataManager::Instance()->GetStat(UserStatName::ENERGY))
        {
            view->energySlider.SetFill(energy->value, energy->max_value);
            view->energyText.SetText(fmt::format("{}/{}", energy->value, energy->max_value));
            view->energyRegenText.SetText(GetRegenText(*energy, Time::UtcNow()));
        }
        if (const auto morale = UserDataManager::Instance()->GetStat(UserStatName::MORALE))
        {
            view->moraleSlider.SetFill(morale->value, morale->max_value);
            view->moraleRegenText.SetText(GetRegenText(*morale, Time::UtcNow()));
        }
    }

    Task<> ConfigureNotifications()
    {
        const auto counts = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<HomeDataResponse>("/data/home"));
        // Without a response the badges stay as they are.
        if (!counts)
            co_return;
        ConfigureNotification(view->forgePactNotification, counts->pact_count);
        ConfigureNotification(view->wagonNotification, counts->wagon_count);
        // System notifications count towards the info badge, user notifications towards the board
        // badge.
        ConfigureNotification(view->infoNotification, counts->system_notification_count);
        ConfigureNotification(view->boardNotification, counts->user_notification_count);
    }

    Ref<HomeSceneView> view = Bind("view");
};

REGISTER_SCENE_OBJECT(HomeSceneView);
REGISTER_SCENE_OBJECT(HomeSceneController);
} // namespace Vessalin
