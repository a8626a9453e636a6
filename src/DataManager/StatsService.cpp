/*
 * Keeps energy and morale as plain numbers for quick reading and refreshes them, along with the
 * character capacity, from the backend. Each refresh goes through the private Refresh, which
 * limits the requests and puts replies into UserDataManager; spending goes through Use, which
 * changes the number and the stored stat together. Changes to energy or morale made on either path
 * are followed by a Sync of the notification scheduler.
 */
#include "DataManager/StatsService.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Notifications/Push/ResourceNotificationScheduler.h"

namespace Vessalin
{
namespace
{
constexpr double RefreshSeconds = 120;
} // namespace

REGISTER_SERVICE(StatsService);

void StatsService::OnCreated()
{
    UserDataManager::Instance()->OnAccountCleared.Subscribe(this, [this] {
        energy = 0;
        morale = 0;
        // Without this, the next account's unforced refreshes could be held back by the times of
        // the previous one.
        lastRefresh.clear();
    });
}

Task<> StatsService::RefreshEnergy(bool force)
{
    if (const auto stat = co_await Refresh(UserStatName::ENERGY, "/userstat/energy", force))
    {
        energy = stat->value;
        ResourceNotificationScheduler::Instance()->Sync();
    }
}

Task<> StatsService::RefreshMorale(bool force)
{
    if (const auto stat = co_await Refresh(UserStatName::MORALE, "/userstat/morale", force))
    {
        morale = stat->value;
        ResourceNotificationScheduler::Instance()->Sync();
    }
}

Task<> StatsService::RefreshCharactercount(bool force)
{
    // The result is dropped because charactercount() reads the capacity from the user-data store,
    // where Refresh has put it.
    co_await Refresh(UserStatName::CHARACTERCOUNT, "/userstat/charactercount", force);
}

Task<> StatsService::Load()
{
    return WhenAll(RefreshEnergy(false), RefreshMorale(false), RefreshCharactercount(false));
}

void StatsService::UseEnergy(int amount)
{
    Use(UserStatName::ENERGY, energy, amount,
        "StatsService.UseEnergy: ENERGY stat missing from local cache; local energy updated only.");
}

void StatsService::UseMorale(int amount)
{
    Use(UserStatName::MORALE, morale, amount,
        "StatsService.UseMorale: MORALE stat missing from local cache; local morale updated only.");
}

int StatsService::charactercount() const
{
    return UserDataManager::Instance()->CharacterCapacity();
}

Task<Ptr<UserStat>> StatsService::Refresh(UserStatName name, Endpoint endpoint, bool force)
{
    if (!force && Time::UtcNow().SecondsSince(lastRefresh[name]) < RefreshSeconds)
        co_return UserDataManager::Instance()->GetStat(name);

    auto stat = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<UserStat>(std::move(endpoint)));
    // Set for a null reply too, so after a fetch that brought nothing, unforced calls also wait
    // 120 seconds.
    lastRefresh[name] = Time::UtcNow();
    // A reply without a name would read as the energy and replace it.
    if (stat && stat->name != name)
        stat = nullptr;
    UserDataManager::Instance()->AddOrUpdateStat(stat);
    co_return stat;
}

void StatsService::Use(UserStatName name, int& points, int amount, const char* missingError)
{
    points = Saturate(static_cast<long long>(points) - amount);
    // The stored stat must follow, because an unforced refresh copies it back. With 30 energy and
    // 5 spent, both hold 25; otherwise that refresh would restore 30.
    if (const auto stat = UserDataManager::Instance()->GetStat(name))
        stat->value = points;
    else
        Log::Write(Log::Level::Error, missingError);
    ResourceNotificationScheduler::Instance()->Sync();
}
} // namespace Vessalin
