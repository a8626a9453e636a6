/*
 * Runs start-up as a chain of coroutines. `StartBootstrapAsync` resets the state, awaits
 * `RunSteps` and turns a thrown `std::exception` into `OnBootstrapFailed`, so a step reports
 * failure simply by throwing. `RunStep` wraps each step with its message and its share of the bar,
 * and listeners read the new values through the getters when `OnProgressChanged` is raised. Where
 * no session can be resumed on a device that has been launched before, the chain pauses in
 * `AwaitSignIn` until `CompleteAuthentication` is called from outside.
 */
#include "GameBootstrapper.h"

#include "API/ApiClient.h"
#include "API/AuthService.h"
#include "DataManager/HeroManager.h"
#include "DataManager/MediaManager.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Boot/WelcomePanel.h"
#include "Scenes/Notifications/Push/LocalNotificationService.h"
#include "Scenes/Notifications/Push/ResourceNotificationScheduler.h"

namespace Vessalin
{
namespace
{
// Each step's share of the progress bar.
constexpr float AuthWeight = 0.1F;
constexpr float StaticDataWeight = 0.2F;
constexpr float MediaWeight = 0.4F;
constexpr float UserDataWeight = 0.2F;
// The five shares add up to 1. When the heroes step is skipped, the bar stands at 0.9 until the
// end sets it to 1.
constexpr float HeroesWeight = 0.1F;
} // namespace

REGISTER_SERVICE(GameBootstrapper);

Task<> GameBootstrapper::StartBootstrapAsync()
{
    Log::Info("Bootstrapping game...");
    ready = false;
    authenticated = false;
    currentStep = BootstrapStep::None;
    progress = 0;
    try
    {
        co_await RunSteps();
    }
    catch (const std::exception& error)
    {
        // `ready` stays false here, and `currentStep` and `progress` keep the values of the step
        // that failed.
        Log::Error("Bootstrap failed: {}", error.what());
        OnBootstrapFailed.Raise(error.what());
        co_return;
    }

    statusMessage = "Ready";
    currentStep = BootstrapStep::Done;
    progress = 1;
    OnProgressChanged.Raise();
    // Listeners of the progress event above still find `IsReady` false; those of the completion
    // event below find it true.
    ready = true;
    OnBootstrapCompleted.Raise();
}

Task<> GameBootstrapper::RunSteps()
{
    const bool isFirstLaunch = SecureStorage::LoadFirstLaunch();
    if (!co_await ApiClient::Instance()->Ping())
        throw std::runtime_error("API not reachable");

    using enum BootstrapStep;
    co_await RunStep(Auth, "Checking account...", AuthWeight, [this] { return AuthenticateAsync(); });
    // The three steps' questions go to the backend together, and each step takes its answer in turn. A step that
    // fails tells the player why; the answers for the steps after it are dropped, failures and all.
    const auto dataVersion = StaticDataManager::AskVersion();
    // The static data answer is taken by the very next step; this one and the sync's are marked
    // because an earlier step may throw before their turn.
    const auto mediaVersion = MediaManager::AskVersion().MayGoUntaken();
    const auto synced = UserDataManager::AskSync().MayGoUntaken();
    co_await RunStep(StaticData, "Loading static data...", StaticDataWeight,
                     [dataVersion] { return StaticDataManager::Instance()->InitializeAsync(dataVersion); });
    co_await RunStep(Media, "Loading media...", MediaWeight, [this, mediaVersion] {
        return MediaManager::Instance()->InitializeAsync(
            mediaVersion, [this](float downloaded) { UpdateDownloadProgress(downloaded); });
    });
    co_await RunStep(UserData, "Syncing user...", UserDataWeight,
                     [synced] { return UserDataManager::Instance()->LoadOrSyncAsync(synced); });
    co_await RunStep(Notifications, "Setting up notifications...", 0, InitializeNotificationsAsync);
    // The sync may have shown that this account, unlike the last one on the device, has no hero.
    if (isFirstLaunch || SecureStorage::LoadFirstLaunch())
        co_await RunStep(Heroes, "Loading heroes...", HeroesWeight,
                         [] { return HeroManager::Instance()->LoadHeroesAsync(); });
}

Task<> GameBootstrapper::RunStep(BootstrapStep step, std::string message, float weight, std::function<Task<>()> action)
{
    statusMessage = std::move(message);
    currentStep = step;
    OnProgressChanged.Raise();

    // Remembered because the action may move `progress` itself, as the media download does. The
    // share is added to the value from before: media starts at 0.3 and ends at 0.7, whatever was
    // reported in between.
    const float start = progress;
    co_await action();
    progress = start + weight;
    OnProgressChanged.Raise();
}

Task<> GameBootstrapper::AuthenticateAsync()
{
    if (!co_await AuthService::Instance()->Initialize())
    {
        if (SecureStorage::IsFirstDeviceLaunch())
        {
            // Marked before the login is tried, so if the guest login fails, the next start leads
            // to the welcome panel.
            SecureStorage::MarkDeviceInitialized();
            if (!co_await AuthService::Instance()->GuestLogin())
                throw std::runtime_error("Guest login failed.");
        }
        else
            co_await AwaitSignIn();
    }
    authenticated = true;
}

Task<> GameBootstrapper::AwaitSignIn()
{
    Log::Info("No active session. Showing Welcome Panel.");
    const auto welcome = InstanceOrMake<WelcomePanel>("WelcomePanel");
    if (!welcome)
        throw std::runtime_error("The WelcomePanel could not be made.");

    // The source must exist before the panel is shown, or a quick `CompleteAuthentication` would
    // find nothing to complete. `emplace` also replaces the source of an earlier attempt.
    const auto signedIn = authenticationTask.emplace(this).GetTask();
    welcome->Show();
    if (!co_await signedIn)
        throw std::runtime_error("Authentication failed.");
}

void GameBootstrapper::CompleteAuthentication(bool success)
{
    if (authenticationTask)
        authenticationTask->Complete(success);
    else
        Log::Warning("Authentication was completed without a pending request.");
    if (success)
        OnAuthenticationCompleted.Raise();
}

Task<> GameBootstrapper::InitializeNotificationsAsync()
{
    try
    {
        co_await LocalNotificationService::Instance()->RequestPermissionAsync();
        ResourceNotificationScheduler::Instance()->Sync();
    }
    catch (const std::exception& error)
    {
        // The error ends here, so start-up goes on without notifications.
        Log::Error("[GameBootstrapper] Notification initialization failed: {}", error.what());
    }
}

void GameBootstrapper::UpdateDownloadProgress(float downloaded)
{
    // Counts the two steps before media as complete: at `downloaded` 0.5 the bar is at 0.1 + 0.2 +
    // 0.4 * 0.5 = 0.5, while the message says 50%.
    progress = AuthWeight + StaticDataWeight + MediaWeight * downloaded;
    statusMessage = fmt::format("Downloading media... {}%", RoundHalfEven(downloaded * 100));
    OnProgressChanged.Raise();
}
} // namespace Vessalin
