#pragma once

#include "Scenes/Notifications/Notification.h"
#include "Scenes/etc/ZoomedHeadUI.h"

namespace Vessalin
{
/// A row of the board, headed by the player whom the notification is about or else by its title.
class UserNotification : public SceneObject
{
public:
    void Setup(const Notification& notification, std::function<void()> onClick);

private:
    Task<> LookupUserProfile(std::string userId);

    Ref<ZoomedHeadUI> profileImage = Bind("profileImage");
    Label levelText = Bind("levelText");
    Label usernameText = Bind("usernameText");
    Label dayText = Bind("dayText");
    Label messageText = Bind("messageText");
    Button confirmButton = Bind("confirmButton");
};
} // namespace Vessalin
