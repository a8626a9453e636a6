#include "Scenes/LoadingScreen/LoadingScreen.h"

#include "API/AuthService.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/etc/MenuButtons.h"

namespace Vessalin
{
REGISTER_OVERLAY(LoadingScreen);
REGISTER_SCENE_OBJECT(LoadingOffer);

void LoadingScreen::OnCreated()
{
    Hide();
}

void LoadingScreen::Show()
{
    if (CallerIsRemoved())
        return;
    panel.Show();
    if (auto* made = offer.IfMade())
        made->OfferReload(false);
    timeoutRoutine.Start([this] { return ShowOffer(); });
}

void LoadingScreen::Hide()
{
    timeoutRoutine.Stop();
    if (auto* made = offer.IfMade())
        made->OfferReload(false);
    panel.Hide();
}

Task<> LoadingScreen::ShowOffer()
{
    co_await Delay(showSeconds);
    offer->OfferReload(false); // Made now, as the overlay starts to darken.
    co_await Delay(timeoutSeconds - showSeconds);
    offer->OfferReload(true);
}

void LoadingOffer::OnCreated()
{
    timeoutButton.OnClick(this, &LoadingOffer::Reload);
}

Task<> LoadingOffer::Reload()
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
        LoadingScreen::Instance()->Hide();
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
