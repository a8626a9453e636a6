/*
 * Lists the system notifications as previews and opens one in the BroadcastPanel. CreateEntries
 * makes an entry for each notification from NotificationManager and gives it a handler; a tap runs
 * ShowMore, which displays the broadcast and then marks it read.
 */
#include "Scenes/InfoScene/BroadcastPanel.h"
#include "Scenes/Notifications/InboxSceneController.h"
#include "Scenes/Notifications/NotificationManager.h"

namespace Vessalin
{
/// A broadcast's title and date.
class InfoPreviewPrefab : public SceneObject
{
public:
    void Setup(const Notification& notification, std::function<void()> onClick)
    {
        notificationTitle.SetText(notification.title);
        dayText.SetText(notification.DayText());
        moreButton.ReplaceOnClick(this, std::move(onClick));
    }

private:
    Label notificationTitle = Bind("notificationTitle");
    Label dayText = Bind("dayText");
    Button moreButton = Bind("moreButton");
};

/// The broadcasts to all players.
class InfoSceneController : public InboxSceneController, public Single<InfoSceneController>
{
    void CreateEntries() override
    {
        // Each handler captures its own copy of the pointer, so it stays usable after the loop.
        for (const auto& notification : NotificationManager::Instance()->GetSystemNotifications())
            Instantiate<InfoPreviewPrefab>(entryPrefab, entryParent)->Setup(*notification, [this, notification] {
                ShowMore(notification);
            });
    }

    void ShowMore(const Ptr<Notification>& notification) const
    {
        broadCastPanel->Show(*notification);
        // Happens when an entry is opened, not when it is listed above.
        NotificationManager::Instance()->MarkRead(notification);
    }

    Ref<BroadcastPanel> broadCastPanel = Bind("broadCastPanel");
};

REGISTER_SCENE_OBJECT(InfoPreviewPrefab);
REGISTER_SCENE_OBJECT(InfoSceneController);
} // namespace Vessalin
