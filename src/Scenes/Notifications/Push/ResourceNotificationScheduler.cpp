/*
 * Turns the stored energy and morale into planned device notifications through
 * LocalNotificationService. A plan is a snapshot: when a stat changes, the planned time stays
 * until Sync runs again or the plan is cancelled.
 */
#include "Scenes/Notifications/Push/ResourceNotificationScheduler.h"

#include "DataManager/UserDataManager.h"
#include "Scenes/Notifications/Push/LocalNotificationService.h"
#include "Scenes/Settings/SettingsManager.h"

namespace Vessalin
{
namespace
{
void Plan(UserStatName name, int id, const std::string& title, const std::string& text)
{
    const auto stat = UserDataManager::Instance()->GetStat(name);
    // Cancels when the stat is missing, has no time at which it fills, or is full already, so no
    // outdated plan remains. Full at 14:30 is scheduled at 14:00 and cancelled at 14:30.
    if (const auto fullAt = stat ? stat->FullAt() : std::nullopt; fullAt && *fullAt > Time::UtcNow())
        LocalNotificationService::Instance()->Schedule(id, title, text, *fullAt);
    else
        LocalNotificationService::Instance()->Cancel(id);
}
} // namespace

REGISTER_SERVICE(ResourceNotificationScheduler);

void ResourceNotificationScheduler::OnCreated()
{
    // Keeps plans made for one account from firing after it has been cleared.
    UserDataManager::Instance()->OnAccountCleared.Subscribe(this, &ResourceNotificationScheduler::CancelAll);
}

void ResourceNotificationScheduler::Sync()
{
    // This one switch governs morale as well.
    if (!SettingsManager::NotifyEnergy.IsOn())
    {
        CancelAll();
        return;
    }
    Plan(UserStatName::ENERGY, LocalNotificationService::EnergyId, "Energy Full", "Your Energy is full.");
    Plan(UserStatName::MORALE, LocalNotificationService::MoraleId, "Morale Full", "Your Morale is full.");
}

void ResourceNotificationScheduler::CancelEnergy()
{
    LocalNotificationService::Instance()->Cancel(LocalNotificationService::EnergyId);
}

void ResourceNotificationScheduler::CancelMorale()
{
    LocalNotificationService::Instance()->Cancel(LocalNotificationService::MoraleId);
}

void ResourceNotificationScheduler::CancelAll()
{
    LocalNotificationService::Instance()->CancelResourceNotifications();
}
} // namespace Vessalin
