#include "API/NotificationBanner.h"
#include "DataManager/SecureStorage.h"
#include "GameBootstrapper.h"

namespace Vessalin
{
/// Starts the start-up sequence, shows how it goes, and loads the first real scene.
class BootSceneController : public SceneObject
{
    void OnCreated() override { retryButton.OnClick(this, &BootSceneController::Retry); }

    void OnFirstFrame() override
    {
        const auto bootstrapper = GameBootstrapper::Instance();
        bootstrapper->OnProgressChanged.Subscribe(this, &BootSceneController::UpdateUI);
        bootstrapper->OnBootstrapCompleted.Subscribe(this, &BootSceneController::OnBootstrapCompleted);
        bootstrapper->OnBootstrapFailed.Subscribe(this, &BootSceneController::OnBootstrapFailed);
        bootstrapper->StartBootstrapAsync();
        // Home is next for nearly everyone, and its compilation and backdrop fit in the waits for the backend.
        Scenes::Prepare("HomeScene");
        Scenes::PrepareBackdrop("Backdrops/Home");
    }

    void UpdateUI() const
    {
        progressBar.SetValue(GameBootstrapper::Instance()->Progress());
        statusText.SetText(GameBootstrapper::Instance()->StatusMessage());
    }

    void OnBootstrapFailed(const std::string& message) const
    {
        NotificationBanner::Instance()->ShowFailure(message);
        statusText.SetText(message);
        restartHint.Show();
    }

    /// The sequence does not repeat itself; a fresh boot scene starts it again.
    static void Retry() { Scenes::Load("BootScene"); }

    void OnBootstrapCompleted() const
    {
        Log::Info("Bootstrap finished → deciding next scene...");
        const bool needsHero = GameBootstrapper::Instance()->IsAuthenticated() && SecureStorage::LoadFirstLaunch();
        Scenes::Load(needsHero ? "IntroScene" : "HomeScene");
    }

    Slider progressBar = Bind("progressBar");
    Label statusText = Bind("statusText");
    Element restartHint = Bind("restartHint");
    Button retryButton = Bind("retryButton");
};

REGISTER_SCENE_OBJECT(BootSceneController);
} // namespace Vessalin
