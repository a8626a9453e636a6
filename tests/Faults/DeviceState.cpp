#include "Faults/DeviceState.h"

#include "DataManager/Models/UserDataBundle.h"
#include "DataManager/SecureStorage.h"
#include "Platform/Files.h"
#include "Scenes/Settings/SettingsManager.h"

#include <QDirIterator>

namespace Vessalin
{
namespace
{
std::string ReadIfAny(const std::string& path)
{
    return Files::Exists(path) ? Files::Read(path) : std::string();
}
} // namespace

DeviceState ReadDeviceState(const std::string& dataFolder)
{
    DeviceState state;
    for (const auto* key :
         {SecureStorage::HeroIDKey, SecureStorage::current_campaign_idKey,
          SecureStorage::current_campaign_brigade_idKey, SecureStorage::CampaignRestorePointKey,
          SettingsManager::MusicVolumeKey, SettingsManager::SfxVolumeKey, SettingsManager::NotifyEnergyKey,
          SettingsManager::NotifyBazaarKey, SettingsManager::NotifyEventsKey, SettingsManager::NotifyFriendsKey})
        state[fmt::format("the value {}", key)] = Preferences::GetString(key);
    for (QDirIterator scenes(":/qml", {"*Scene.qml"}, QDir::Files, QDirIterator::Subdirectories); scenes.hasNext();)
    {
        const auto scene = scenes.nextFileInfo().baseName().toStdString();
        state["the first visit of " + scene] = Preferences::GetString(SecureStorage::SceneFirstLaunchPrefix + scene);
    }

    if (const auto local = FromJson<LocalStateBundle>(ReadIfAny(dataFolder + "/local_state.json")))
    {
        for (const auto& flags : local->Characters)
        {
            state["the lock of character " + flags.characterId] = flags.isLocked ? "locked" : "open";
            state["the campaign flag of character " + flags.characterId] = flags.isInCampaign ? "on" : "off";
        }
        for (const auto& flags : local->Brigades)
            state["the flags of brigade " + flags.brigadeId] = ToJson(flags);
    }
    if (const auto text = ReadIfAny(dataFolder + "/collection.json"); !text.empty())
        for (const auto& entry : Json::Parse(text)["Characters"].Elements())
            state["the first collection of " + entry["characterDataId"].AsString()] =
                entry["firstCollectedAt"].AsString();
    return state;
}

std::vector<std::string> Changes(const DeviceState& was, const DeviceState& is)
{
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
