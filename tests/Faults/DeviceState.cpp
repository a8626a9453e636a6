/*
 * Turns the state kept on the device into a flat map of readable names and text values, so that
 * two readings can be compared entry by entry. ReadDeviceState draws on the preferences and on the
 * user data and collection managers, both of which must exist when it is called. Changes compares
 * two such maps with the help of ValueIn.
 */
#include "Faults/DeviceState.h"

#include "DataManager/CollectionManager.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Settings/SettingsManager.h"

#include <QDirIterator>

namespace Vessalin
{
DeviceState ReadDeviceState()
{
    DeviceState state;
    for (const auto* key :
         {SecureStorage::HeroIDKey, SecureStorage::current_campaign_idKey,
          SecureStorage::current_campaign_brigade_idKey, SecureStorage::CampaignRestorePointKey,
          SettingsManager::MusicVolumeKey, SettingsManager::SfxVolumeKey, SettingsManager::NotifyEnergyKey,
          SettingsManager::NotifyBazaarKey, SettingsManager::NotifyEventsKey, SettingsManager::NotifyFriendsKey})
        state[fmt::format("the value {}", key)] = Preferences::GetString(key);
    // The scenes are taken from the resources, so a new file ending in Scene.qml is covered
    // without a change here.
    for (QDirIterator scenes(":/qml", {"*Scene.qml"}, QDir::Files, QDirIterator::Subdirectories); scenes.hasNext();)
    {
        const auto scene = scenes.nextFileInfo().baseName().toStdString();
        state["the first visit of " + scene] = Preferences::GetString(SecureStorage::SceneFirstLaunchPrefix + scene);
    }

    const auto& store = *UserDataManager::Instance();
    for (const auto& flags : store.CharacterFlags().Values())
    {
        state["the lock of character " + flags.characterId] = flags.isLocked ? "locked" : "open";
        state["the campaign flag of character " + flags.characterId] = flags.isInCampaign ? "on" : "off";
    }
    // The flags go in as one JSON text, so a change to any field that it contains shows up under
    // this single name.
    for (const auto& flags : store.BrigadeFlags().Values())
        state["the flags of brigade " + flags.brigadeId] = ToJson(flags);
    for (const auto& entry : CollectionManager::Instance()->GetAllCharacters().Values())
        state["the first collection of " + entry.characterDataId] = entry.firstCollectedAt.ToIso();
    return state;
}

std::vector<std::string> Changes(const DeviceState& was, const DeviceState& is)
{
    // The first pass finds values that changed or disappeared, the second only names that are new,
    // so no name comes twice. From {a: 1, b: 2} to {b: 3, c: 4} the result is a, b, c.
    std::vector<std::string> names;
    for (const auto& [name, value] : was)
        if (ValueIn(is, name) != value)
            names.push_back(name);
    for (const auto& [name, value] : is)
        if (!was.contains(name))
            names.push_back(name);
    return names;
}

std::string ValueIn(const DeviceState& state, const std::string& name)
{
    const auto found = state.find(name);
    return found == state.end() ? "nothing" : found->second;
}
} // namespace Vessalin
