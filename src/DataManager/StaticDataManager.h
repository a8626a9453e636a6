#pragma once

#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/IModel.h"
#include "DataManager/Models/ItemData.h"
#include "DataManager/Models/PlayerCharacter.h"
#include "DataManager/Models/SkillData.h"
#include "Engine/SceneObject.h"

#include <future>

namespace Vessalin
{
/// The game's tables. Every lookup yields null for what they lack: `Characters().Get(id)`.
class StaticDataManager : public SceneObject, public Single<StaticDataManager>
{
public:
    template <IModel T>
    using Table = OrderedMap<std::string, Ptr<const T>>;

    /// Asks the backend for its version of the tables, for `InitializeAsync`.
    static Task<std::optional<std::string>> AskVersion();
    /// Loads the tables from disk, after a download if the version asked for is another. Throws on failure.
    Task<> InitializeAsync(Task<std::optional<std::string>> askedVersion);
    /// Replaces the tables with those of an unpacked bundle, or throws and keeps them.
    void LoadFromDisk(const std::string& folder);

    // By id.
    const Table<CharacterData>& Characters() const { return characters.byId; }
    const Table<SkillData>& Skills() const { return skills.byId; }
    const Table<ItemData>& Items() const { return items.byId; }

    /// The type of an owned character; a character whose type the tables lack is logged.
    Ptr<const CharacterData> TypeOf(const PlayerCharacter& character) const;

    // By name.
    Ptr<const CharacterData> GetCharacter(const std::string& name) const { return characters.byName.Get(name); }
    Ptr<const SkillData> GetSkill(const std::string& name) const { return skills.byName.Get(name); }
    Ptr<const ItemData> GetItem(const std::string& name) const { return items.byName.Get(name); }

    /// Whether the base lies on the evolution chain that starts at the seed.
    bool CharactersInSameEvolutionPath(const std::string& baseName, const std::string& seedName) const;

private:
    template <IModel T>
    struct Index
    {
        Table<T> byId;
        Table<T> byName;
    };

    struct Tables
    {
        Index<CharacterData> characters;
        Index<SkillData> skills;
        Index<ItemData> items;
    };

    void OnCreated() override;
    template <IModel T>
    static Index<T> ReadFolder(const std::string& folder, std::string T::* name);
    /// Throws when a table is missing or damaged.
    static Tables ReadTables(const std::string& folder);
    void Use(Tables tables);
    bool TryLoadCurrent(std::future<Tables> readAhead);

    Index<CharacterData> characters;
    Index<SkillData> skills;
    Index<ItemData> items;
    /// The stored tables, read on another thread while start-up waits for the backend; they are most likely current.
    std::future<Tables> stored;
};
} // namespace Vessalin
