#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
NAMED_ENUM(NotificationType, ALLY_INVITE, ALLY_ACCEPT, ALLY_DECLINE, REFERRAL_REWARD, GIFT, BROADCAST, MESSAGE,
           TOURNAMENT_REWARD, BAZAAR_ACCEPT, BAZAAR_EXPIRE);

struct NotificationTemplate
{
    std::string id;
    NotificationType type{};
    std::string title;
    std::string body;
    bool is_broadcast = false;
    RECORD_FIELDS(id, type, title, body, is_broadcast)
};

// The payloads. Players are named by their account ids.

struct AllyInviteNotificationData
{
    std::string sender_id;
    RECORD_FIELDS(sender_id)
};

struct AllyAcceptNotificationData
{
    std::string user_id;
    RECORD_FIELDS(user_id)
};

using AllyDeclineNotificationData = AllyAcceptNotificationData;
using MessageNotificationData = AllyInviteNotificationData;

struct ReferralRewardNotificationData
{
    std::string used_by;
    RECORD_FIELDS(used_by)
};

struct GiftNotificationData
{
    std::string sender_id;
    std::string item_id;
    int count = 0;
    RECORD_FIELDS(sender_id, item_id, count)
};

struct BroadcastAction
{
    std::string type;
    std::string event_id;
    std::string campaign_id;
    std::string shop_id;
    RECORD_FIELDS(type, event_id, campaign_id, shop_id)
};

struct BroadcastNotificationData
{
    std::string category;
    /// Links name these by position, so a null keeps its place; `GetBroadcastData` reads them.
    std::vector<Ptr<BroadcastAction>> actions;
    RECORD_FIELDS(category)
};

struct Notification
{
    bool IsRead() const { return is_read; }
    bool IsUnread() const { return !is_read; }
    bool IsExpired() const;
    std::string DayText() const { return created_at.Format("dd/MM HH:mm"); }

    /// Null without a payload, or with one that does not fit.
    template <class T>
    Ptr<T> GetData() const
    {
        try
        {
            return ReadRecord<T>(data);
        }
        catch (const JsonError&)
        {
            return nullptr;
        }
    }

    /// The account id of the player whom it is about; empty when there is none.
    std::string GetRelatedUserId() const;
    /// Null for any other type too.
    Ptr<BroadcastNotificationData> GetBroadcastData() const;

    std::string id;
    NotificationType type{};
    std::string template_id;
    std::string title;
    /// Markdown in a broadcast.
    std::string body;
    Json data;
    bool is_read = false;
    DateTime created_at;
    DateTime expires_at;
    std::optional<DateTime> read_at;
    RECORD_FIELDS(id, type, template_id, title, body, data, is_read, created_at, expires_at, read_at)
};
} // namespace Vessalin
