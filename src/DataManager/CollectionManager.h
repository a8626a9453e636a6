#pragma once

#include "DataManager/Models/PlayerCharacter.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
struct CharacterCollectionEntry
{
    std::string characterDataId;
    DateTime firstCollectedAt;
    RECORD_FIELDS(characterDataId, firstCollectedAt)
};

/// Every character type that the player has ever owned on this device.
class CollectionManager : public SceneObject, public Single<CollectionManager>
{
public:
    using Entries = OrderedMap<std::string, CharacterCollectionEntry>;

    bool HasCollectedCharacter(const std::string& characterDataId) const
    {
        return collectedCharacters.Contains(characterDataId);
    }
    const CharacterCollectionEntry* GetCharacterEntry(const std::string& characterDataId) const
    {
        return collectedCharacters.Find(characterDataId);
    }
    const Entries& GetAllCharacters() const { return collectedCharacters; }

    /// True when the type is new.
    bool RegisterCharacter(const std::string& characterDataId);
    bool RegisterCharacter(const Ptr<PlayerCharacter>& character);
    /// Adds the types that are missing; never removes one.
    void RebuildFromCharacters(const std::vector<Ptr<PlayerCharacter>>& characters);
    void Clear();

private:
    void OnCreated() override;
    bool Add(const std::string& characterDataId);
    void Save() const;

    Entries collectedCharacters;
    mutable bool behind = false;
};
} // namespace Vessalin
