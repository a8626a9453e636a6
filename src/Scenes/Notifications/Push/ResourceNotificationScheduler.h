#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Plans one device notification each for the moments at which energy and morale are full.
class ResourceNotificationScheduler : public SceneObject, public Single<ResourceNotificationScheduler>
{
public:
    /// Plans both anew from the stored stats and the player's switch.
    void Sync();
    void CancelEnergy();
    void CancelMorale();
    void CancelAll();

private:
    void OnCreated() override;
};
} // namespace Vessalin
