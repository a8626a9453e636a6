/*
 * Declares a panel that displays one notification at a time and handles the links in its body.
 */
#pragma once

#include "Engine/RichText.h"
#include "Engine/SceneObject.h"
#include "Scenes/Notifications/Notification.h"

namespace Vessalin
{
/// The reader of one broadcast.
class BroadcastPanel : public SceneObject
{
public:
    void Show(const Notification& notification);
    void Hide() const { Self().Hide(); }

private:
    void OnCreated() override;
    void HandleAction(const std::string& actionId) const;

    Label titleText = Bind("titleText");
    RichLabel bodyText = Bind("bodyText");
    ScrollView bodyView = Bind("bodyView");
    Button closeButton = Bind("closeButton");
    // A copy, so links tapped later still refer to the broadcast on display.
    Notification currentNotification;
};
} // namespace Vessalin
