#pragma once

#include "DataManager/Models/Events.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The backend's timed events, and the one that was running at the last sync.
class VessalinEventManager : public SceneObject, public Single<VessalinEventManager>
{
public:
    /// A failure shows the banner and changes nothing.
    Task<> Sync();
    const std::optional<VessalinEvent>& GetCurrentEvent() const { return currentVessalinEvent; }

    std::vector<VessalinEvent> events;
    std::optional<VessalinEvent> currentVessalinEvent;
};
} // namespace Vessalin
