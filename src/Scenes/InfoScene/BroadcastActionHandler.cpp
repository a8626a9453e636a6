/*
 * Resolves a tapped link of a broadcast to one of its actions. Handle first makes sure that the
 * notification carries actions, then parses the position out of the link, checks it against the
 * list and passes the entry to ExecuteAction. A step that fails ends the call there.
 */
#include "Scenes/InfoScene/BroadcastActionHandler.h"

#include "Engine/Log.h"
#include "Engine/Strings.h"

namespace Vessalin::BroadcastActionHandler
{
namespace
{
constexpr std::string_view ActionPrefix = "action:";

std::optional<int> TryGetActionIndex(std::string_view actionId)
{
    // A blank id is ignored without a warning.
    if (Strings::IsBlank(actionId))
        return std::nullopt;
    if (!actionId.starts_with(ActionPrefix))
    {
        Log::Warning("Invalid broadcast action ID: {}", actionId);
        return std::nullopt;
    }
    // Cuts off the prefix, so "action:2" leaves "2" to parse.
    const auto index = Strings::ParseInt(actionId.substr(ActionPrefix.size()));
    if (!index)
        Log::Warning("Invalid broadcast action index: {}", actionId);
    return index;
}

/// No action has a destination yet, so each only leaves a line in the log.
void ExecuteAction(const BroadcastAction& action)
{
    if (action.type == "OPEN_EVENT")
        Log::Info("Open event: {}", action.event_id);
    else if (action.type == "OPEN_CAMPAIGN")
        Log::Info("Open campaign: {}", action.campaign_id);
    else if (action.type == "OPEN_SHOP")
        Log::Info("Open shop: {}", action.shop_id);
    else
        Log::Warning("Unknown broadcast action: {}", action.type);
}
} // namespace

void Handle(const Notification& notification, const std::string& actionId)
{
    const auto data = notification.GetBroadcastData();
    if (!data)
        return Log::Warning("Broadcast has no valid data: {}", notification.id);
    if (data->actions.empty())
        return Log::Warning("Broadcast has no actions: {}", notification.id);

    const auto index = TryGetActionIndex(actionId);
    // A malformed id has already been logged while it was parsed.
    if (!index)
        return;
    // The signed size lets the int index be compared without a conversion to unsigned. An empty
    // entry within the range is passed over silently.
    if (*index < 0 || *index >= std::ssize(data->actions))
        Log::Warning("Broadcast action index out of range: {}", *index);
    else if (const auto& action = data->actions[*index])
        ExecuteAction(*action);
}
} // namespace Vessalin::BroadcastActionHandler
