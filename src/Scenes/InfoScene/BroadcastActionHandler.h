#pragma once

#include "Scenes/Notifications/Notification.h"

namespace Vessalin::BroadcastActionHandler
{
/// Runs the action that a link such as "action:0" names by its position. Whatever is malformed ends in a warning.
void Handle(const Notification& notification, const std::string& actionId);
} // namespace Vessalin::BroadcastActionHandler
