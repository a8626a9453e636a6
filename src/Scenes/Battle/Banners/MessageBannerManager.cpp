/*
 * Shows one banner for messages, victory and defeat, which differ only in picture, text and
 * portrait. All go through Present, which fills the banner, starts the slide beside its own wait
 * and hides it at the end. The duration therefore includes the slide.
 */
#include "Scenes/Battle/Banners/MessageBannerManager.h"

#include "Scenes/Battle/Replay/BattleTiming.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(MessageBannerManager);

Task<> MessageBannerManager::Show(const std::string& message, Sprite characterSprite, int duration)
{
    return Present(BackgroundSprite, message, std::move(characterSprite), duration);
}

Task<> MessageBannerManager::Victory(int duration)
{
    return Present(VictorySprite, "", {}, duration);
}

Task<> MessageBannerManager::Defeat(int duration)
{
    return Present(DefeatSprite, "", {}, duration);
}

void MessageBannerManager::Hide()
{
    // Stopped before the offset is reset, or a slide still running could move the banner again.
    slide.Stop();
    messageBanner.SetOffset({});
    messageBanner.Hide();
}

Task<> MessageBannerManager::Present(Sprite picture, std::string message, Sprite portrait, int duration)
{
    messageBanner.Show();
    messageImage.SetSprite(picture);
    messageText.SetText(message);
    characterImage.SetSprite(portrait);
    // Victory and Defeat pass an empty sprite, which switches the portrait off.
    characterImage.SetActive(static_cast<bool>(portrait));

    slide.Start([this] { return SlideIn(); });
    co_await DelayRealtime(BattleTiming::Seconds(duration));
    Hide();
}

Task<> MessageBannerManager::SlideIn()
{
    return Animate(slideDuration, [this](float progress) {
        // With the default start, the offset goes from -1080 through -540 at half time to 0.
        messageBanner.SetOffset({Lerp(startOffsetX, 0, SmoothStep(progress)), 0});
    });
}
} // namespace Vessalin
