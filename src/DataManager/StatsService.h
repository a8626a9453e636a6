#pragma once

#include "API/Endpoint.h"
#include "DataManager/Models/User.h"
#include "Engine/SceneObject.h"

#include <map>

namespace Vessalin
{
/// Energy, morale and character capacity. Unless forced, each is fetched at most every two minutes and is
/// otherwise taken from the user-data store. None of the operations fails.
class StatsService : public SceneObject, public Single<StatsService>
{
public:
    Task<> RefreshEnergy(bool force);
    Task<> RefreshMorale(bool force);
    Task<> RefreshCharactercount(bool force);
    Task<> Load();

    /// Books a spending that the backend has accepted.
    void UseEnergy(int amount);
    void UseMorale(int amount);

    int charactercount() const;

    int energy = 0;
    int morale = 0;

private:
    void OnCreated() override;
    Task<Ptr<UserStat>> Refresh(UserStatName name, Endpoint endpoint, bool force);
    void Use(UserStatName name, int& points, int amount, const char* missingError);

    std::map<UserStatName, DateTime> lastRefresh;
};
} // namespace Vessalin
