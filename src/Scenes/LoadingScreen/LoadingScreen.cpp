#include "Scenes/LoadingScreen/LoadingScreen.h"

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

// The home scene hides the overlay when it has loaded.
Task<> LoadingScreen::Reload()
{
    co_await UserDataManager::Instance()->LoadOrSyncAsync();
    MenuButtons::GoToHome();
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
