/*
 * Loads the character, skill and item tables from JSON files and answers lookups by id and by
 * name. OnCreated starts reading the stored files on another thread; InitializeAsync then waits
 * for the backend's version and either takes that result or downloads a bundle. Both ways end in
 * Use, which replaces the tables only after a whole set has been read without error. Lookups find
 * nothing until one of them has succeeded.
 */
#include "DataManager/StaticDataManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/BundleFolder.h"
#include "DataManager/SecureStorage.h"
#include "Platform/Files.h"

#include <future>
#include <set>

namespace Vessalin
{
REGISTER_SERVICE(StaticDataManager);

void StaticDataManager::OnCreated()
{
    // The path is copied into the task and ReadTables is static, so the reading thread touches no
    // member of this object.
    stored = std::async(std::launch::async, ReadTables, Files::DataPath("static_data"));
}

Task<std::optional<std::string>> StaticDataManager::AskVersion()
{
    return BundleFolder::AskVersion("/data/version");
}

Task<> StaticDataManager::InitializeAsync(Task<std::optional<std::string>> askedVersion)
{
    // Taken at once: what was read ahead is of no use once a bundle may have replaced the files.
    auto readAhead = std::exchange(stored, {});
    const auto version = co_await SafeTask::Run(std::move(askedVersion));
    if (!version)
    {
        Log::Error("Failed to fetch static data version from server.");
        throw std::runtime_error("Failed to fetch static data version");
    }

    const auto folder = Files::DataPath("static_data");
    // The checks run from left to right, and only if all hold is the download skipped. On a later
    // call the read-ahead is already used up, so a deferred read takes its place and runs inside
    // get(), on the calling thread.
    if (*version == SecureStorage::LoadVersion() && BundleFolder::HoldsAny(folder, "*.json") &&
        TryLoadCurrent(readAhead.valid() ? std::move(readAhead)
                                         : std::async(std::launch::deferred, ReadTables, folder)))
        co_return;

    const auto bundle = co_await SafeTask::Run(ApiClient::Instance()->GetBytesAsync("/data/bundle"));
    if (bundle.empty())
    {
        Log::Error("Failed to download static data bundle; keeping existing local data.");
        throw std::runtime_error("Failed to download static data bundle");
    }
    BundleFolder::Replace(folder, bundle, [this](const std::string& unpacked) { LoadFromDisk(unpacked); });
    // Saved last: if unpacking or reading throws, the old version stays stored.
    SecureStorage::SaveVersion(*version);
}

bool StaticDataManager::TryLoadCurrent(std::future<Tables> readAhead)
{
    try
    {
        // get() throws again whatever stopped the reading thread, so a missing folder or a damaged
        // file ends in the catch below, before Use has touched the tables.
        Use(readAhead.get());
        return true;
    }
    catch (const std::exception& error)
    {
        Log::Warning("StaticDataManager: the stored tables are damaged and will be downloaded again: {}", error.what());
        return false;
    }
}

void StaticDataManager::LoadFromDisk(const std::string& folder)
{
    Use(ReadTables(folder));
}

/// Side by side.
StaticDataManager::Tables StaticDataManager::ReadTables(const std::string& folder)
{
    // Capturing the folder by reference is sound because both futures come from std::async and
    // wait for their threads when destroyed, even if reading the items throws.
    auto characters =
        std::async(std::launch::async, [&folder] { return ReadFolder(folder + "/characters", &CharacterData::name); });
    auto skills =
        std::async(std::launch::async, [&folder] { return ReadFolder(folder + "/skills", &SkillData::skill_name); });
    auto items = ReadFolder(folder + "/items", &ItemData::item_name);
    return {characters.get(), skills.get(), std::move(items)};
}

void StaticDataManager::Use(Tables tables)
{
    characters = std::move(tables.characters);
    skills = std::move(tables.skills);
    items = std::move(tables.items);
}

template <IModel T>
StaticDataManager::Index<T> StaticDataManager::ReadFolder(const std::string& folder, std::string T::* name)
{
    if (!Files::Exists(folder))
        throw std::runtime_error("The static data lacks a folder");

    Index<T> index;
    for (const auto& path : Files::List(folder, "*.json"))
    {
        const auto record = FromJson<T>(Files::Read(path));
        if (!record || record->id.empty())
            throw std::runtime_error("The static data holds a file that is no record");
        index.byId.Set(record->id, record);
    }
    // Names are indexed from the finished id index, so both hold the same records. If two ids
    // share the name "Wolf", the second one throws, since a lookup by name could mean only one of
    // them.
    for (const auto& [id, record] : index.byId)
    {
        const auto& key = (*record).*name;
        if (key.empty() || index.byName.Contains(key))
            throw std::runtime_error(fmt::format("The static record {} has no name of its own", id));
        index.byName.Set(key, record);
    }
    return index;
}

Ptr<const CharacterData> StaticDataManager::TypeOf(const PlayerCharacter& character) const
{
    auto type = characters.byId.Get(character.character_data_id);
    if (!type)
        Log::Error("The static data lacks the type '{}' of character '{}'", character.character_data_id, character.id);
    return type;
}

bool StaticDataManager::CharactersInSameEvolutionPath(const std::string& baseName, const std::string& seedName) const
{
    const auto base = GetCharacter(baseName);
    auto current = GetCharacter(seedName);
    // The walk leads from the seed to later stages. With a seed at stage 1 and a base at stage 3
    // it goes on; with the two swapped, 1 < 3 ends it here.
    if (!base || !current || base->evolution_stage < current->evolution_stage)
        return false;

    // The visited names stop a chain that loops: for A to B to A, the second insert of A fails. A
    // last stage ends the walk because an empty name is never indexed. Comparing pointers is
    // enough, as both come from the same index.
    for (std::set<std::string> visited; current && visited.insert(current->name).second;
         current = GetCharacter(current->next_evolution_name))
        if (current == base)
            return true;
    return false;
}
} // namespace Vessalin
