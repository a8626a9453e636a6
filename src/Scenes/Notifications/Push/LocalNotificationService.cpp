/*
 * Registers the Android channel on creation, then posts and cancels device notifications under ids
 * chosen by the caller. Times come in as UTC, are compared as UTC and are handed to the platform
 * as local time.
 */
#include "Scenes/Notifications/Push/LocalNotificationService.h"

#include "Platform/Notifications.h"

namespace Vessalin
{
REGISTER_SERVICE(LocalNotificationService);

void LocalNotificationService::OnCreated()
{
    constexpr int usualImportance = 3;
    Notifications::RegisterChannel(
        {ChannelId, "Energy & Morale", "Notifications when Energy or Morale is full.", usualImportance});
    Log::Info("[LocalNotificationService] Android notification channel initialized.");
}

Task<> LocalNotificationService::RequestPermissionAsync()
{
    auto status = Notifications::RequestPermission();
    Log::Info("[LocalNotificationService] Notification permission request started. Status: {}", ToString(status));
    // The same call starts the request and reports on it, so it is repeated once a frame until the
    // status is no longer pending. Granted and refused both end the loop.
    for (; status == Notifications::Permission::RequestPending; status = Notifications::RequestPermission())
        co_await NextFrame();
    Log::Info("[LocalNotificationService] Notification permission result: {}", ToString(status));
}

void LocalNotificationService::Schedule(int id, const std::string& title, const std::string& text, DateTime fireTimeUtc)
{
    const auto fireTime = fireTimeUtc.ToUtc();
    // A time equal to now is refused too. Returning here does not cancel an earlier notification
    // with this id; a caller that wants it gone must call Cancel.
    if (fireTime <= Time::UtcNow())
    {
        Log::Warning("[LocalNotificationService] Not scheduling notification {}. Fire time {} is in the past.", id,
                     fireTime.ToIso());
        return;
    }
    Notifications::Post(id, title, text, fireTime.ToLocal());
    Log::Info("[LocalNotificationService] Scheduled notification {} for {} UTC.", id, fireTime.ToIso());
}

void LocalNotificationService::Cancel(int id)
{
    Notifications::Cancel(id);
    Log::Info("[LocalNotificationService] Cancelled notification {}.", id);
}

void LocalNotificationService::CancelResourceNotifications()
{
    Cancel(EnergyId);
    Cancel(MoraleId);
}
} // namespace Vessalin
