#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/Notifications/Notification.h"

namespace Vessalin
{
/// The first page of the player's inbox, for as long as the scene that carries it. A failed request changes nothing.
class NotificationManager : public SceneObject, public Single<NotificationManager>
{
public:
    using List = std::vector<Ptr<Notification>>;

    Task<> Initialize();
    Task<> MarkRead(Ptr<Notification> notification);

    const List& GetNotifications() const { return notifications; }
    /// A notification whose template is unknown is in neither of these two lists.
    List GetSystemNotifications() const { return WithTemplate(true); }
    List GetUserNotifications() const { return WithTemplate(false); }
    const NotificationTemplate* GetTemplate(const std::string& templateId) const { return templates.Find(templateId); }

private:
    Task<> LoadTemplates();
    Task<> LoadNotifications(int limit, int offset);
    List WithTemplate(bool isBroadcast) const;

    OrderedMap<std::string, NotificationTemplate> templates;
    List notifications;
};
} // namespace Vessalin
