#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The game's channel of device notifications.
class LocalNotificationService : public SceneObject, public Single<LocalNotificationService>
{
public:
    static constexpr auto ChannelId = "vessalin_resources";
    static constexpr int EnergyId = 1001;
    static constexpr int MoraleId = 1002;

    /// A refusal is no failure.
    Task<> RequestPermissionAsync();
    void Schedule(int id, const std::string& title, const std::string& text, DateTime fireTimeUtc);
    void Cancel(int id);
    void CancelResourceNotifications();

private:
    void OnCreated() override;
};
} // namespace Vessalin
