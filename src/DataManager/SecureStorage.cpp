/*
 * Passes tokens to and from the credential store and everything else to and from the preferences.
 * SaveText and SaveFlag are the write path for single values: each sets one key and saves straight
 * away. The clearing methods instead delete their keys first and save once at the end. A restore
 * point is stored as one JSON text, so it shares the path of the plain strings.
 */
#include "DataManager/SecureStorage.h"

#include "Engine/Time.h"
#include "Platform/CredentialStore.h"

#include <array>

namespace Vessalin
{
void SecureStorage::SaveTokens(const std::string& access, const std::string& refresh)
{
    CredentialStore::Current().Set(AccessKey, access);
    CredentialStore::Current().Set(RefreshKey, refresh);
}

SecureStorage::Tokens SecureStorage::LoadTokens()
{
    return {CredentialStore::Current().Get(AccessKey), CredentialStore::Current().Get(RefreshKey)};
}

void SecureStorage::ClearTokens()
{
    CredentialStore::Current().Delete(AccessKey);
    CredentialStore::Current().Delete(RefreshKey);
}

void SecureStorage::ClearAll()
{
    ClearTokens();
    ClearAccountValues();
}

void SecureStorage::ClearAccountValues()
{
    // Only the keys in this list are deleted. The device mark, both version texts, the fresh
    // sign-in mark and the per-scene flags stay, so a new key that belongs to an account has to be
    // added here or it outlives that account.
    constexpr std::array ManagedKeys{isFirstLaunchKey,
                                     DeviceIdKey,
                                     HeroIDKey,
                                     current_campaign_idKey,
                                     BattleIDKey,
                                     PreviousSceneKey,
                                     CampaignRestorePointKey,
                                     TournamentKey,
                                     current_campaign_brigade_idKey,
                                     current_battle_brigade_idKey,
                                     current_brigade_Key,
                                     last_loginDateKey,
                                     selectedProfileKey};

    for (const auto* key : ManagedKeys)
        Preferences::Delete(key);
    Preferences::Save();
}

bool SecureStorage::LoadSceneFirstLaunch(const std::string& sceneName)
{
    return Preferences::GetInt(SceneFirstLaunchPrefix + sceneName) == 1;
}

void SecureStorage::SaveSceneFirstLaunch(const std::string& sceneName)
{
    SaveFlag(SceneFirstLaunchPrefix + sceneName, true);
}

Ptr<CampaignRestorePoint> SecureStorage::LoadCampaignRestorePoint()
{
    return FromJson<CampaignRestorePoint>(Preferences::GetString(CampaignRestorePointKey));
}

void SecureStorage::SaveCampaignRestorePoint(const CampaignRestorePoint& point)
{
    SaveText(CampaignRestorePointKey, ToJson(point));
}

void SecureStorage::ClearCampaignRestorePoint()
{
    Preferences::Delete(CampaignRestorePointKey);
    Preferences::Save();
}

std::string SecureStorage::Today()
{
    // The day is that of the device's time zone, not of UTC: at 23:30 UTC a device two hours ahead
    // already gets the next date.
    return Time::UtcNow().LocalDate().ToDeviceText();
}

void SecureStorage::SaveText(const std::string& key, const std::string& value)
{
    Preferences::SetString(key, value);
    Preferences::Save();
}

void SecureStorage::SaveFlag(const std::string& key, bool value)
{
    // The loaders compare with exactly these two numbers.
    Preferences::SetInt(key, value ? 1 : 0);
    Preferences::Save();
}
} // namespace Vessalin
