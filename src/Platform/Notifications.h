#pragma once

#include "Engine/DateTime.h"
#include "Engine/Enum.h"
#include "Engine/Task.h"

#include <string>

/// The device's own notifications. On the desktop they fire only while the client runs.
namespace Vessalin::Notifications
{
struct Channel
{
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

NAMED_ENUM(Permission, RequestPending, Allowed, Denied);

void RegisterChannel(Channel channel);
/// Asks the player if need be, and tells how the request stands.
Permission RequestPermission();
/// Replaces what is planned under that id and, when it fires, what is shown under it.
void Post(int id, const std::string& title, const std::string& text, DateTime fireTime);
/// Whether planned or shown.
void Cancel(int id);
/// Nothing when none is planned under that id.
std::optional<DateTime> PlannedTime(int id);
} // namespace Vessalin::Notifications
