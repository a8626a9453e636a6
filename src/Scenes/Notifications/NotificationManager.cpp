/*
 * Keeps the templates and one page of notifications, and sorts the latter into system and user
 * lists on request by looking up each one's template. Initialize loads both in turn, and either
 * may fail without stopping the other. If no templates have ever arrived, both filtered lists are
 * empty although GetNotifications may not be.
 */
#include "Scenes/Notifications/NotificationManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/Models/GenericResponse.h"

namespace Vessalin
{
namespace
{
constexpr int PageSize = 50;

struct MarkReadRequest
{
    std::string notification_id;
    RECORD_FIELDS(notification_id)
};
} // namespace

REGISTER_SCENE_OBJECT(NotificationManager);

Task<> NotificationManager::Initialize()
{
    co_await LoadTemplates();
    co_await LoadNotifications(PageSize, 0);
}

Task<> NotificationManager::LoadTemplates()
{
    const auto reply = co_await SafeTask::Run(
        ApiClient::Instance()->GetAsync<std::vector<NotificationTemplate>>("/social/notifications/templates"));
    if (!reply)
        co_return;
    // Cleared only once a reply is there, so a failed request keeps the earlier templates.
    templates.Clear();
    for (const auto& each : *reply)
        templates.Set(each.id, each);
}

Task<> NotificationManager::LoadNotifications(int limit, int offset)
{
    const auto endpoint = Endpoint("/social/notifications").Query("limit", limit).Query("offset", offset);
    if (const auto reply = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<List>(endpoint)))
        notifications = *reply;
}

Task<> NotificationManager::MarkRead(Ptr<Notification> notification)
{
    // The notification must not be null. One already read costs no request.
    if (notification->IsRead())
        co_return;
    const MarkReadRequest request{notification->id};
    if (!co_await SafeTask::Run(
            ApiClient::Instance()->PostAsync<GenericResponse>("/social/notifications/read", request)))
        co_return;
    // Changed after the server has accepted it: following a failure it is still unread, and a
    // later call sends it again.
    notification->is_read = true;
    notification->read_at = Time::UtcNow();
}

NotificationManager::List NotificationManager::WithTemplate(bool isBroadcast) const
{
    List matching;
    for (const auto& notification : notifications)
        if (const auto* kind = GetTemplate(notification->template_id); kind && kind->is_broadcast == isBroadcast)
            matching.push_back(notification);
    return matching;
}
} // namespace Vessalin
