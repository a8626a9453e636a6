/*
 * Interprets a notification's JSON payload by its type. The type selects the record to read, and a
 * payload that does not fit gives an empty id or null instead of an exception, so callers need no
 * handling of their own.
 */
#include "Scenes/Notifications/Notification.h"

#include "Engine/Time.h"

namespace Vessalin
{
namespace
{
template <class Payload>
std::string FieldOf(const Notification& notification, std::string Payload::* field)
{
    const auto payload = notification.GetData<Payload>();
    return payload ? (*payload).*field : "";
}
} // namespace

bool Notification::IsExpired() const
{
    // The very moment of expiry already counts as expired.
    return expires_at.AssumeUtc() <= Time::UtcNow();
}

std::string Notification::GetRelatedUserId() const
{
    switch (type)
    {
    case NotificationType::ALLY_INVITE:
    case NotificationType::MESSAGE:
        return FieldOf(*this, &AllyInviteNotificationData::sender_id);
    case NotificationType::ALLY_ACCEPT:
    case NotificationType::ALLY_DECLINE:
        return FieldOf(*this, &AllyAcceptNotificationData::user_id);
    case NotificationType::REFERRAL_REWARD:
        return FieldOf(*this, &ReferralRewardNotificationData::used_by);
    case NotificationType::GIFT:
        return FieldOf(*this, &GiftNotificationData::sender_id);
    default:
        return {};
    }
}

Ptr<BroadcastNotificationData> Notification::GetBroadcastData() const
{
    auto payload = type == NotificationType::BROADCAST ? GetData<BroadcastNotificationData>() : nullptr;
    // Reading the record fills in the category alone, so the actions are added here. Null actions
    // leave the list empty.
    if (!payload || data["actions"].IsNull())
        return payload;
    try
    {
        for (const auto& action : data["actions"].Elements())
            payload->actions.push_back(ReadRecord<BroadcastAction>(action));
        return payload;
    }
    catch (const JsonError&)
    {
        // One unreadable action discards the whole payload; skipping it would shift the positions
        // that links refer to.
        return nullptr;
    }
}
} // namespace Vessalin
