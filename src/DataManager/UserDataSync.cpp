// How UserDataManager is filled and saved.

#include "API/ApiClient.h"
#include "API/helpers/GzipHelper.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/CollectionManager.h"
#include "DataManager/MirrorFile.h"
#include "DataManager/SecureStorage.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Platform/Files.h"

namespace Vessalin
{
namespace
{
std::string CachePath()
{
    return Files::DataPath("user_cache.json");
}

std::string LocalStatePath()
{
    return Files::DataPath("local_state.json");
}

template <class Record, class Key, class T>
OrderedMap<Key, Record> KeyedBy(const std::vector<Record>& records, Key T::* key)
{
    OrderedMap<Key, Record> keyed;
    for (const auto& record : records)
        keyed.Set(std::invoke(key, record), record);
    if (keyed.size() != records.size())
        throw JsonError("A list holds the same key twice");
    return keyed;
}

void LogDamage(const std::string& path, const std::exception& error)
{
    Log::Error("UserDataManager: {} is damaged and counts as empty: {}", path, error.what());
}
} // namespace

UserDataManager::ServerState UserDataManager::ServerState::From(const UserDataBundle& bundle)
{
    return {bundle.User,
            bundle.Profile,
            KeyedBy(bundle.Stats, &UserStat::name),
            KeyedBy(bundle.Characters, &PlayerCharacter::id),
            KeyedBy(bundle.Inventory, &UserItem::id),
            KeyedBy(bundle.Brigades, &Brigade::id)};
}

UserDataBundle UserDataManager::ToBundle() const
{
    return {state.user,
            state.profile,
            state.stats.Values(),
            state.characters.Values(),
            state.inventory.Values(),
            state.brigades.Values()};
}

Task<> UserDataManager::LoadOrSyncAsync()
{
    return LoadOrSyncAsync(AskSync());
}

Task<> UserDataManager::LoadOrSyncAsync(Task<std::string> askedSync)
{
    // The backend answers while the device's copy is read; its answer goes over that copy.
    LoadLocalState();
    if (auto cached = co_await ReadCache())
        Apply(std::move(*cached));
    if (auto synced = co_await FetchSync(std::move(askedSync)))
        ApplySync(std::move(*synced));
}

Task<> UserDataManager::SyncFromServer()
{
    if (auto synced = co_await FetchSync(AskSync()))
        ApplySync(std::move(*synced));
}

Task<std::optional<UserDataManager::ServerState>> UserDataManager::ReadCache()
{
    try
    {
        if (Files::Exists(CachePath()))
            if (const auto bundle = FromJson<UserDataBundle>(co_await ReadMirrorFileAsync(CachePath())))
                co_return ServerState::From(*bundle);
    }
    catch (const std::exception& error)
    {
        LogDamage(CachePath(), error);
    }
    co_return std::nullopt;
}

Task<std::string> UserDataManager::AskSync()
{
    return ApiClient::Instance()->GetBytesAsync("/data/sync");
}

Task<std::optional<UserDataManager::ServerState>> UserDataManager::FetchSync(Task<std::string> askedSync)
{
    const auto bytes = co_await SafeTask::Run(std::move(askedSync));
    if (bytes.empty())
    {
        Log::Warning("Sync: failed to fetch /data/sync, keeping the cached bundle.");
        co_return std::nullopt;
    }
    const auto bundle = FromJson<UserDataBundle>(GzipHelper::Decompress(bytes));
    co_return bundle ? std::optional(ServerState::From(*bundle)) : std::nullopt;
}

void UserDataManager::Apply(ServerState loaded)
{
    state = std::move(loaded);
    CollectionManager::Instance()->RebuildFromCharacters(state.characters.Values());
    MarkHero();
}

void UserDataManager::ApplySync(ServerState synced)
{
    // After a sign-in, only the first sync that answers tells whose tokens these are. What the device holds stays
    // for the same player, who had merely lost the session and would miss the locks and the collection.
    const bool freshSignIn = SecureStorage::LoadFreshSignIn();
    if (freshSignIn && !HoldsAccountOf(synced))
        ForgetDeviceState();
    Apply(std::move(synced));
    if (!FindHero())
    {
        SecureStorage::SaveHeroID("");
        SecureStorage::SaveFirstLaunch(true);
    }
    CacheChanged();
    // Last, so that a kill before it settles the question again on the next start.
    if (freshSignIn)
        SecureStorage::SaveFreshSignIn(false);
}

bool UserDataManager::HoldsAccountOf(const ServerState& synced) const
{
    if (state.user && synced.user)
        return !state.user->id.empty() && state.user->id == synced.user->id;
    // Without a cache that can be read, the hero marked on the device still tells.
    const auto hero = SecureStorage::LoadHeroID();
    return !hero.empty() && synced.characters.Contains(hero);
}

void UserDataManager::ForgetDeviceState()
{
    SecureStorage::ClearAccountValues();
    ClearAll();
    CollectionManager::Instance()->Clear();
}

Ptr<PlayerCharacter> UserDataManager::FindHero() const
{
    for (const auto& [id, character] : state.characters)
        if (const auto data = StaticDataManager::Instance()->TypeOf(*character); data && data->rarity == Rarity::Hero)
            return character;
    return nullptr;
}

void UserDataManager::MarkHero() const
{
    if (const auto hero = FindHero())
    {
        Log::Info("Marking hero: {}", hero->id);
        SecureStorage::SaveHeroID(hero->id);
        SecureStorage::SaveFirstLaunch(false);
    }
}

void UserDataManager::LoadLocalState()
{
    try
    {
        const auto bundle =
            Files::Exists(LocalStatePath()) ? FromJson<LocalStateBundle>(Files::Read(LocalStatePath())) : nullptr;
        if (!bundle)
            return;
        auto characters = KeyedBy(bundle->Characters, &PlayerCharacterLocalState::characterId);
        brigadeStates = KeyedBy(bundle->Brigades, &BrigadeLocalState::brigadeId);
        characterStates = std::move(characters);
    }
    catch (const std::exception& error)
    {
        LogDamage(LocalStatePath(), error);
    }
}

void UserDataManager::ClearAll()
{
    // Before memory, so that a write that fails leaves the account whole; the next save then writes back a file
    // that was emptied already.
    try
    {
        Files::Empty(LocalStatePath());
        Files::Empty(CachePath());
    }
    catch (const std::runtime_error&)
    {
        flagsBehind = true;
        cacheBehind = true;
        throw;
    }
    state = {};
    remoteCharacterCache.Clear();
    remoteProfileCache.Clear();
    remoteBrigadeCache.Clear();
    characterStates.Clear();
    brigadeStates.Clear();
    suppressSave = false;
    OnAccountCleared.Raise();
}

void UserDataManager::EndBatch()
{
    suppressSave = false;
    SaveCache();
    SaveLocalState();
}

// A file that could not be written catches up with the next save of either, since only the device holds the flags.

void UserDataManager::SaveCache() const
{
    WriteCache();
    if (flagsBehind)
        WriteLocalState();
}

void UserDataManager::SaveLocalState() const
{
    WriteLocalState();
    if (cacheBehind)
        WriteCache();
}

void UserDataManager::WriteCache() const
{
    cacheBehind = !SaveMirrorFile(CachePath(), ToJson(ToBundle()));
}

void UserDataManager::WriteLocalState() const
{
    flagsBehind =
        !SaveMirrorFile(LocalStatePath(), ToJson(LocalStateBundle{characterStates.Values(), brigadeStates.Values()}));
}

void UserDataManager::CacheChanged() const
{
    if (!suppressSave)
        SaveCache();
}

void UserDataManager::FlagsChanged() const
{
    if (!suppressSave)
        SaveLocalState();
}
} // namespace Vessalin
