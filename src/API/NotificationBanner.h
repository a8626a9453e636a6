#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The one short message to the player, above every scene. The last message wins.
class NotificationBanner : public SceneObject, public Single<NotificationBanner>
{
public:
    static constexpr float UsualSeconds = 2.5F;

    void Show(const std::string& message, float duration = UsualSeconds);
    /// Shows the message and raises `OnFailureShown`.
    void ShowFailure(const std::string& message);
    void Hide();

    Event<> OnFailureShown;

private:
    void OnCreated() override;
    Task<> ShowRoutine(float duration);
    Task<> SlideIn();

    Element root = Bind("root");
    Label text = Bind("text");
    float slideDuration = Setting("slideDuration", 1.0F);
    float startOffsetX = Setting("startOffsetX", -1080.0F);
    Routine routine{this};
};

/// Shows a message on the banner for the usual time.
void Toast(const std::string& message);
/// The answer of a button whose feature does not exist.
void ToastNotImplemented();
} // namespace Vessalin
