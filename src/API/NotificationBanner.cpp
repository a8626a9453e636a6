/*
 * Shows one message by sliding it in, waiting and hiding it again. Show hands the timing to a
 * single routine, which Hide stops.
 */
#include "API/NotificationBanner.h"

namespace Vessalin
{
REGISTER_OVERLAY(NotificationBanner);

void NotificationBanner::OnCreated()
{
    Hide();
}

void NotificationBanner::Show(const std::string& message, float duration)
{
    text.SetText(message);
    root.Show();
    routine.Start([this, duration] { return ShowRoutine(duration); });
}

void NotificationBanner::ShowFailure(const std::string& message)
{
    Show(message);
    OnFailureShown.Raise();
}

void NotificationBanner::Hide()
{
    routine.Stop();
    root.SetOffset({});
    root.Hide();
}

Task<> NotificationBanner::ShowRoutine(float duration)
{
    // Not awaited, so the slide counts towards the duration: with the default 2.5 seconds and a 1
    // second slide, the message rests for 1.5 seconds.
    SlideIn();
    co_await Delay(duration);
    root.Hide();
}

Task<> NotificationBanner::SlideIn()
{
    return Animate(slideDuration,
                   [this](float progress) { root.SetOffset({Lerp(startOffsetX, 0, SmoothStep(progress)), 0}); });
}

void Toast(const std::string& message)
{
    NotificationBanner::Instance()->Show(message);
}

void ToastNotImplemented()
{
    Toast("Not implemented yet.");
}
} // namespace Vessalin
