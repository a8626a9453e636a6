/*
 * Keeps the collected character types in memory and mirrors them to a JSON file. The file is read
 * once on creation; after that, registering, rebuilding and clearing change the map first and then
 * write it out whole. A failed write is remembered, and the next rebuild tries again.
 */
#include "DataManager/CollectionManager.h"

#include "DataManager/MirrorFile.h"
#include "Platform/Files.h"

namespace Vessalin
{
namespace
{
struct CollectionData
{
    std::vector<CharacterCollectionEntry> Characters;
    RECORD_FIELDS(Characters)
};

std::string FilePath()
{
    return Files::DataPath("collection.json");
}
} // namespace

REGISTER_SERVICE(CollectionManager);

void CollectionManager::OnCreated()
{
    try
    {
        const auto data = Files::Exists(FilePath()) ? FromJson<CollectionData>(Files::Read(FilePath())) : nullptr;
        if (!data)
            return;
        // Filled apart and moved in at the end, so one bad entry leaves the collection empty
        // rather than half loaded.
        Entries loaded;
        for (const auto& entry : data->Characters)
        {
            if (entry.characterDataId.empty())
                throw JsonError("An entry has no characterDataId");
            // Of two entries for one type the first in the file wins.
            if (!loaded.Contains(entry.characterDataId))
                loaded.Set(entry.characterDataId, entry);
        }
        collectedCharacters = std::move(loaded);
    }
    catch (const std::exception& error)
    {
        Log::Error("CollectionManager: failed to load {}, keeping empty collection.\nException: {}", FilePath(),
                   error.what());
    }
}

// True speaks of the map alone: it is returned even if the write failed.
bool CollectionManager::RegisterCharacter(const std::string& characterDataId)
{
    const bool added = Add(characterDataId);
    if (added)
        Save();
    return added;
}

bool CollectionManager::RegisterCharacter(const Ptr<PlayerCharacter>& character)
{
    return character && RegisterCharacter(character->character_data_id);
}

void CollectionManager::RebuildFromCharacters(const std::vector<Ptr<PlayerCharacter>>& characters)
{
    // Adding can only make the map grow, so an equal size means that nothing new came.
    const auto before = collectedCharacters.size();
    for (const auto& character : characters)
        Add(character->character_data_id);
    // Each sync brings a file that could not be written up to date.
    if (collectedCharacters.size() != before || behind)
        Save();
}

void CollectionManager::Clear()
{
    collectedCharacters.Clear();
    // A device that never collected anything keeps no file.
    if (Files::Exists(FilePath()))
        Save();
}

// Refuses an empty id and a known type, which keeps the time of its first collection. Saving is
// left to the caller, so a rebuild writes once for many additions.
bool CollectionManager::Add(const std::string& characterDataId)
{
    if (characterDataId.empty() || HasCollectedCharacter(characterDataId))
        return false;
    collectedCharacters.Set(characterDataId, {characterDataId, Time::UtcNow()});
    return true;
}

void CollectionManager::Save() const
{
    // Set anew by each write, so a later success ends the retries.
    behind =
        !SaveMirrorFile(FilePath(), Json::Parse(ToJson(CollectionData{collectedCharacters.Values()})).DumpIndented());
}
} // namespace Vessalin
