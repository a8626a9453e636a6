#include "Scenes/LoadingScreen/LoadingScreen.h"

#include "API/AuthService.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/etc/MenuButtons.h"

namespace Vessalin
{
REGISTER_OVERLAY(LoadingScreen);

void LoadingScreen::OnCreated()
{
    timeoutButton.OnClick(this, &LoadingScreen::Reload);
    Hide();
}

void LoadingScreen::Show()
{
    if (CallerIsRemoved())
        return;
    panel.Show();
    timeoutButton.Hide();
    timeoutRoutine.Start([this] { return OfferReloadLater(); });
}

void LoadingScreen::Hide()
{
    timeoutRoutine.Stop();
    timeoutButton.Hide();
    panel.Hide();
}

Task<> LoadingScreen::OfferReloadLater()
{
    co_await Delay(timeoutSeconds);
    timeoutButton.Show();
}

Task<> LoadingScreen::Reload()
{
    try
    {
        co_await UserDataManager::Instance()->LoadOrSyncAsync();
    }
    catch (const std::exception& error)
    {
        // The overlay and its button stay, so that the player may try again.
        co_return Log::Warning("LoadingScreen: the reload failed: {}", error.what());
    }
    if (AuthService::Instance()->IsAuthenticated() && SecureStorage::LoadFirstLaunch())
    {
        // Home offers no way to a hero.
        Hide();
        Scenes::Load("IntroScene");
    }
    else
        MenuButtons::GoToHome(); // It hides the overlay when it has loaded.
}

LoadingScope::LoadingScope()
{
    LoadingScreen::Instance()->Show();
}

LoadingScope::~LoadingScope()
{
    if (const auto overlay = LoadingScreen::Instance(); overlay && shown)
        overlay->Hide();
}
} // namespace Vessalin
