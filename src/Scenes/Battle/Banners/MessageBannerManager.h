#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The wide banner that slides in for what concerns the whole battle. Each call ends when its time, in
/// milliseconds, has run out and the banner is hidden.
class MessageBannerManager : public SceneObject, public Single<MessageBannerManager>
{
public:
    Task<> Show(const std::string& message, Sprite characterSprite, int duration);
    Task<> Victory(int duration);
    Task<> Defeat(int duration);
    void Hide();

private:
    void OnCreated() override { Hide(); }
    Task<> Present(Sprite picture, std::string message, Sprite portrait, int duration);
    Task<> SlideIn();

    Element messageBanner = Bind("messageBanner");
    Label messageText = Bind("messageText");
    Picture messageImage = Bind("messageImage");
    Picture characterImage = Bind("characterImage");
    float slideDuration = Setting("slideDuration", 1.0F);
    float startOffsetX = Setting("startOffsetX", -1080.0F);
    const Sprite VictorySprite = Sprite::Named("Battle/Banner/Victory");
    const Sprite DefeatSprite = Sprite::Named("Battle/Banner/Defeat");
    const Sprite BackgroundSprite = Sprite::Named("Battle/Banner/Message");
    Routine slide{this};
};
} // namespace Vessalin
