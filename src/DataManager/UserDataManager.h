#pragma once

#include "API/Endpoint.h"
#include "DataManager/Models/UserDataBundle.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The client's copy of the player's state. Each patch rewrites the cache file unless a batch is open; a null
/// record or an empty id is ignored. After changing a record in place, hand it to its `AddOrUpdate`.
class UserDataManager : public SceneObject, public Single<UserDataManager>
{
    struct ServerState;

public:
    template <class T>
    using ById = OrderedMap<std::string, Ptr<T>>;

    static constexpr auto GOLD_ITEM_DATA_ID = "698a8582-b0ff-4b35-8721-0c5bd9cc76e3";
    static constexpr auto COFFER_ITEM_DATA_ID = "ec9baff3-c831-4105-8d87-d5ebd9e950f5";
    static constexpr auto RELIQUARY_ITEM_DATA_ID = "42cf5602-b8bd-4905-8981-825cd34ed0cc";

    /// The client-only flags, then the cache file, then the backend's copy. Until a sync answers, what the
    /// device holds stays as it is, also after a sign-in.
    Task<> LoadOrSyncAsync();
    /// The same, with the backend's copy asked for already.
    Task<> LoadOrSyncAsync(Task<std::string> askedSync);
    /// Asks the backend for its copy now. A failure is told when the copy is taken.
    static Task<std::string> AskSync();
    /// A failure shows the banner and keeps what is there.
    Task<> SyncFromServer();
    void SaveCache() const;
    /// Stores the owned hero's id, if there is one.
    void MarkHero() const;
    /// Forgets the account, in memory and in both files, and raises `OnAccountCleared`.
    void ClearAll();
    UserDataBundle ToBundle() const;

    /// Batches do not nest: the first end saves both files.
    void BeginBatch() { suppressSave = true; }
    void EndBatch();
    /// A batch that lasts as long as the result: `const auto batch = store->Batch();`
    [[nodiscard]] auto Batch()
    {
        BeginBatch();
        return Finally([this] { EndBatch(); });
    }

    const Ptr<Vessalin::User>& User() const { return state.user; }
    const Ptr<UserProfile>& Profile() const { return state.profile; }
    const OrderedMap<UserStatName, Ptr<UserStat>>& Stats() const { return state.stats; }
    const ById<PlayerCharacter>& Characters() const { return state.characters; }
    const ById<UserItem>& Inventory() const { return state.inventory; }
    const ById<Brigade>& Brigades() const { return state.brigades; }

    Ptr<PlayerCharacter> GetCharacter(const std::string& id) const { return state.characters.Get(id); }
    /// A new character beyond the capacity is refused with a warning.
    void AddOrUpdateCharacter(Ptr<PlayerCharacter> character);
    /// Also drops its flags and takes it out of every brigade.
    void RemoveCharacter(std::string characterId);
    /// An owned or already fetched character unless `isupdate`, else the backend's; `save` stores that as owned.
    Task<Ptr<PlayerCharacter>> GetCharacterAsync(std::string id, bool save, bool isupdate);
    int CharacterCapacity() const;

    Ptr<UserItem> GetItem(const std::string& itemId) const { return state.inventory.Get(itemId); }
    Ptr<UserItem> GetItemByDataId(const std::string& itemDataId) const;
    /// A count of 0 or less removes the stack.
    void AddOrUpdateItem(Ptr<UserItem> item);
    void RemoveItem(std::string itemId);
    /// Stores and yields the backend's stack of that item type, whose count includes all granted so far.
    Task<Ptr<UserItem>> FetchItemStack(std::string itemDataId);
    int GetGold() const;
    /// Does nothing without a gold stack.
    void AddGold(int amount);
    /// Books gold that the backend has granted; a player without a stack gets the backend's new one.
    Task<> CreditGold(int amount);
    bool SpendGold(int amount);
    Ptr<UserItem> GetCoffer() const { return GetItemByDataId(COFFER_ITEM_DATA_ID); }
    Ptr<UserItem> GetReliquary() const { return GetItemByDataId(RELIQUARY_ITEM_DATA_ID); }

    Ptr<Brigade> GetBrigade(const std::string& id) const { return state.brigades.Get(id); }
    Task<Ptr<Brigade>> GetBrigadeAsync(std::string id, bool save);
    void AddOrUpdateBrigade(Ptr<Brigade> brigade);
    void RemoveBrigade(std::string brigadeId);
    /// In memory only, so that each is fetched anew.
    void ForgetBrigades() { state.brigades.Clear(); }

    Ptr<UserStat> GetStat(UserStatName name) const { return state.stats.Get(name); }
    void AddOrUpdateStat(Ptr<UserStat> stat);
    void RemoveStat(UserStatName statName);
    void UpdateMyProfile(Ptr<UserProfile> profile);
    void AddOrUpdateRemoteProfile(Ptr<UserProfile> profile);
    Task<Ptr<UserProfile>> GetProfileAsync(std::string id, bool save);

    bool IsCharacterInCampaign(const std::string& characterId) const
    {
        return characterStates.Get(characterId).isInCampaign;
    }
    bool IsCharacterLocked(const std::string& characterId) const { return characterStates.Get(characterId).isLocked; }
    bool IsBrigadeInCampaign(const std::string& brigadeId) const { return brigadeStates.Get(brigadeId).isInCampaign; }
    bool IsBrigadePvp(const std::string& brigadeId) const { return brigadeStates.Get(brigadeId).isPvp; }
    void SetCharacterInCampaign(const std::string& characterId, bool value);
    void SetCharacterLocked(const std::string& characterId, bool value);
    /// Also heals every character that has flags.
    void ClearCharacterInCampaign();
    /// Flags its characters likewise.
    void SetBrigadeInCampaign(const std::string& brigadeId, bool value);
    void ClearBrigadeInCampaign();
    /// At most one brigade has this flag.
    void SetBrigadePvp(const std::string& brigadeId, bool value);
    /// The flags by character, and by brigade, that the local-state file mirrors.
    const OrderedMap<std::string, PlayerCharacterLocalState>& CharacterFlags() const { return characterStates; }
    const OrderedMap<std::string, BrigadeLocalState>& BrigadeFlags() const { return brigadeStates; }

    /// For every service that holds something of the account.
    Event<> OnAccountCleared;

private:
    /// What a sync replaces.
    struct ServerState
    {
        /// Throws when a list repeats a key.
        static ServerState From(const UserDataBundle& bundle);

        Ptr<Vessalin::User> user;
        Ptr<UserProfile> profile;
        OrderedMap<UserStatName, Ptr<UserStat>> stats;
        ById<PlayerCharacter> characters;
        ById<UserItem> inventory;
        ById<Brigade> brigades;
    };

    template <class T>
    using Keep = void (UserDataManager::*)(Ptr<T>);

    /// `known` if there is one, else the backend's copy: `save` hands that to `keep`, and otherwise it joins the
    /// copies in `fetched`. Nothing is fetched for an empty id.
    template <class T>
    Task<Ptr<T>> KnownOrFetched(Ptr<T> known, std::string id, Endpoint endpoint, bool save, Keep<T> keep,
                                ById<T> UserDataManager::* fetched);

    static Task<std::optional<ServerState>> ReadCache();
    static Task<std::optional<ServerState>> FetchSync(Task<std::string> askedSync);
    /// Whether what the device holds is of the account that the sync shows.
    bool HoldsAccountOf(const ServerState& synced) const;
    /// What the device holds of an account that is not the one signed in now.
    void ForgetDeviceState();
    void Apply(ServerState loaded);
    void ApplySync(ServerState synced);
    Ptr<PlayerCharacter> FindHero() const;
    void LoadLocalState();
    void SaveLocalState() const;
    void WriteCache() const;
    void WriteLocalState() const;
    void CacheChanged() const;
    void FlagsChanged() const;
    PlayerCharacterLocalState& StateOfCharacter(const std::string& id);
    BrigadeLocalState& StateOfBrigade(const std::string& id);

    ServerState state;
    ById<PlayerCharacter> remoteCharacterCache;
    ById<UserProfile> remoteProfileCache;
    ById<Brigade> remoteBrigadeCache;
    OrderedMap<std::string, PlayerCharacterLocalState> characterStates;
    OrderedMap<std::string, BrigadeLocalState> brigadeStates;
    bool suppressSave = false;
    mutable bool cacheBehind = false;
    mutable bool flagsBehind = false;
};
} // namespace Vessalin
