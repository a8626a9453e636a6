/*
 * Fetches the list of events from the backend and keeps the one that is running now.
 */
#include "DataManager/VessalinEventManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SERVICE(VessalinEventManager);

Task<> VessalinEventManager::Sync()
{
    const auto reply = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<std::vector<VessalinEvent>>("/events/"));
    if (!reply)
        co_return;
    events = std::move(*reply);
    const auto now = Time::UtcNow();
    // Both ends are exclusive, and of several running events the first in the reply wins; with
    // none, the event of an earlier sync is cleared.
    const auto running = std::ranges::find_if(
        events, [now](const auto& event) { return event.start_date < now && now < event.end_date; });
    currentVessalinEvent = running == events.end() ? std::nullopt : std::optional(*running);
}
} // namespace Vessalin
