/*
 * Fills the board with a row for each user notification and reacts when one is confirmed.
 * CreateEntries gives every row a callback into ShowMore, which has NotificationManager mark the
 * notification read and then passes it to Open. Open picks the log line by type; gifts go through
 * OpenGift, as their details sit in a typed payload.
 */
#include "Scenes/BoardScene/UserNotification.h"
#include "Scenes/Notifications/InboxSceneController.h"
#include "Scenes/Notifications/NotificationManager.h"

namespace Vessalin
{
namespace
{
void OpenGift(const Notification& notification)
{
    // The payload can be absent, so each value falls back to an empty text and the line is logged
    // all the same.
    const auto gift = notification.GetData<GiftNotificationData>();
    Log::Info("Gift received from {}, Item={}, Count={}", gift ? gift->sender_id : "", gift ? gift->item_id : "",
              gift ? std::to_string(gift->count) : "");
}

/// No type has a screen of its own yet, so each only leaves a line in the log.
void Open(const Notification& notification)
{
    const auto user = notification.GetRelatedUserId();
    switch (notification.type)
    {
    case NotificationType::ALLY_INVITE:
        return Log::Info("Open ally invite popup. Sender={}", user);
    case NotificationType::ALLY_ACCEPT:
        return Log::Info("Ally accepted. User={}", user);
    case NotificationType::ALLY_DECLINE:
        return Log::Info("Ally declined. User={}", user);
    case NotificationType::REFERRAL_REWARD:
        return Log::Info("Referral reward from user {}", user);
    case NotificationType::GIFT:
        return OpenGift(notification);
    case NotificationType::MESSAGE:
        return Log::Info("Open message thread. Sender={}", user);
    case NotificationType::TOURNAMENT_REWARD:
        return Log::Info("Tournament reward notification opened.");
    default:
        return Log::Warning("Unhandled notification type: {}", ToString(notification.type));
    }
}
} // namespace

/// The notifications that are addressed to the player.
class BoardSceneController : public InboxSceneController, public Single<BoardSceneController>
{
    void CreateEntries() override
    {
        // The callback captures its own copy of the loop's pointer, since the click comes long
        // after the loop has ended.
        for (const auto& notification : NotificationManager::Instance()->GetUserNotifications())
            Instantiate<UserNotification>(entryPrefab, entryParent)->Setup(*notification, [this, notification] {
                ShowMore(notification);
            });
    }

    Task<> ShowMore(Ptr<Notification> notification)
    {
        // Awaited before opening, so a failure thrown here means that Open is not reached.
        co_await NotificationManager::Instance()->MarkRead(notification);
        Open(*notification);
    }
};

REGISTER_SCENE_OBJECT(BoardSceneController);
} // namespace Vessalin
