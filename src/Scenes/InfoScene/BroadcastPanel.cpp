/*
 * Renders a broadcast's Markdown body as rich text and passes taps on its links to
 * BroadcastActionHandler.
 */
#include "Scenes/InfoScene/BroadcastPanel.h"

#include "Scenes/InfoScene/BroadcastActionHandler.h"
#include "Scenes/Notifications/Markdown/MarkdownRenderer.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BroadcastPanel);

void BroadcastPanel::OnCreated()
{
    closeButton.OnClick(this, &BroadcastPanel::Hide);
    bodyText.OnLinkTapped(this, &BroadcastPanel::HandleAction);
    // The panel starts hidden until Show is called.
    Hide();
}

void BroadcastPanel::Show(const Notification& notification)
{
    currentNotification = notification;
    titleText.SetText(notification.title);
    bodyText.SetText(MarkdownRenderer::ToRichText(notification.body));
    Self().Show();
    // Lays out the new text before scrolling, so that the scroll works on the current content.
    Self().UpdateLayout();
    bodyView.ScrollToStart();
}

void BroadcastPanel::HandleAction(const std::string& actionId) const
{
    BroadcastActionHandler::Handle(currentNotification, actionId);
}
} // namespace Vessalin
