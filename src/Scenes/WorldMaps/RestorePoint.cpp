/*
 * Reads and updates the stored campaign restore point, treating a missing or unreadable one as
 * empty.
 */
#include "Scenes/WorldMaps/RestorePoint.h"

#include "DataManager/SecureStorage.h"
#include "Engine/Log.h"

namespace Vessalin::RestorePoint
{
CampaignRestorePoint Load()
{
    try
    {
        if (const auto stored = SecureStorage::LoadCampaignRestorePoint())
            return *stored;
    }
    catch (const JsonError& error)
    {
        Log::Warning("The campaign restore point cannot be read: {}", error.what());
    }
    return {};
}

// Reads, changes and writes back the whole point. If the stored one was unreadable, it is replaced
// by one with only this field set.
void Record(std::string CampaignRestorePoint::* field, std::string value)
{
    auto point = Load();
    point.*field = std::move(value);
    SecureStorage::SaveCampaignRestorePoint(point);
}
} // namespace Vessalin::RestorePoint
