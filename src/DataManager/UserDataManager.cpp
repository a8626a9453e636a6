// The getters and patches. Files and sync are in UserDataSync.cpp, the client-only flags in UserDataFlags.cpp.

#include "DataManager/UserDataManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/CollectionManager.h"
#include "DataManager/Models/IModel.h"

namespace Vessalin
{
namespace
{
// Applies as long as the store holds no CHARACTERCOUNT stat.
constexpr int CapacityWithoutStat = 50;

/// A reply without an id is no record, and must not reach the cache as one.
template <IModel T>
bool IsRecord(const Ptr<T>& record)
{
    return record && !record->id.empty();
}

template <IModel T>
Task<Ptr<T>> Fetch(Endpoint endpoint)
{
    return SafeTask::Run(ApiClient::Instance()->GetAsync<T>(std::move(endpoint)));
}

/// The owned record of that id, or else the copy fetched before.
template <IModel T>
Ptr<T> OwnedOrFetched(const UserDataManager::ById<T>& owned, const UserDataManager::ById<T>& fetched,
                      const std::string& id)
{
    auto known = owned.Get(id);
    return known ? known : fetched.Get(id);
}
} // namespace

REGISTER_SERVICE(UserDataManager);

void UserDataManager::AddOrUpdateCharacter(Ptr<PlayerCharacter> character)
{
    if (!IsRecord(character))
        return;
    const auto count = static_cast<int>(state.characters.size());
    // The limit concerns new ids only. With a capacity of 50 and 50 owned, an update of an owned
    // character still goes through, while a 51st is refused before it reaches the collection.
    if (!state.characters.Contains(character->id) && count >= CharacterCapacity())
    {
        Log::Warning("Character add blocked by capacity. Cap={}, Count={}", CharacterCapacity(), count);
        return;
    }
    state.characters.Set(character->id, character);
    CollectionManager::Instance()->RegisterCharacter(character);
    CacheChanged();
}

void UserDataManager::RemoveCharacter(std::string characterId)
{
    // The id is taken by value because a caller may pass the field of the very record that is
    // removed here, and it is still needed for the brigades below.
    if (characterId.empty())
        return;
    state.characters.Remove(characterId);
    characterStates.Remove(characterId);
    remoteCharacterCache.Remove(characterId); // A copy from before it was owned would be out of date.
    // Brigades refer to characters by id, so a leftover assignment would point at nobody. The
    // records are edited in place, and the CacheChanged below covers them together with the
    // removal.
    for (const auto& [id, brigade] : state.brigades)
        std::erase_if(brigade->assignments,
                      [&](const auto& placed) { return placed.playerCharacter_id == characterId; });
    CacheChanged();
    FlagsChanged();
}

// The parameters are values and not references: the coroutine uses them after the fetch resumes
// it, when the caller's own variables may be gone.
template <class T>
Task<Ptr<T>> UserDataManager::KnownOrFetched(Ptr<T> known, std::string id, Endpoint endpoint, bool save, Keep<T> keep,
                                             ById<T> UserDataManager::* fetched)
{
    if (known || id.empty())
        co_return known;

    const auto record = co_await Fetch<T>(std::move(endpoint));
    // `keep` may refuse the record, for instance when the capacity is reached, yet the caller
    // still receives it. Without `save`, a null reply is not remembered, so the next call asks the
    // backend again.
    if (save)
        (this->*keep)(record);
    else if (record)
        (this->*fetched).Set(id, record);
    co_return record;
}

Task<Ptr<PlayerCharacter>> UserDataManager::GetCharacterAsync(std::string id, bool save, bool isupdate)
{
    // With `isupdate` both the owned record and the earlier copy are passed over, which forces a
    // fetch.
    auto known = id.empty() || isupdate ? nullptr : OwnedOrFetched(state.characters, remoteCharacterCache, id);
    // The id is copied and not moved, because the same argument list formats it into the endpoint
    // and C++ does not fix the order in which arguments are evaluated.
    return KnownOrFetched(std::move(known), id, Endpoint("/characters/{}", id), save,
                          &UserDataManager::AddOrUpdateCharacter, &UserDataManager::remoteCharacterCache);
}

int UserDataManager::CharacterCapacity() const
{
    const auto stat = GetStat(UserStatName::CHARACTERCOUNT);
    // The capacity is the stat's `max_value`, not its `value`.
    return stat ? stat->max_value : CapacityWithoutStat;
}

Ptr<UserItem> UserDataManager::GetItemByDataId(const std::string& itemDataId) const
{
    // The inventory is keyed by stack id, so finding an item type takes a walk through it. The
    // first matching stack is returned.
    for (const auto& [id, item] : state.inventory)
        if (item->item_data_id == itemDataId)
            return item;
    return nullptr;
}

void UserDataManager::AddOrUpdateItem(Ptr<UserItem> item)
{
    if (!IsRecord(item))
        return;
    if (item->count > 0)
        state.inventory.Set(item->id, item);
    else
        state.inventory.Remove(item->id);
    CacheChanged();
}

void UserDataManager::RemoveItem(std::string itemId)
{
    // The cache is touched only if there was something to remove.
    if (state.inventory.Remove(itemId))
        CacheChanged();
}

Task<Ptr<UserItem>> UserDataManager::FetchItemStack(std::string itemDataId)
{
    const auto stack = co_await Fetch<UserItem>(Endpoint("/items/from-data/{}", itemDataId));
    // A null reply or one without an id is ignored here, so the inventory stays as it was. The
    // reply is returned either way, and callers have to check it.
    AddOrUpdateItem(stack);
    co_return stack;
}

int UserDataManager::GetGold() const
{
    const auto gold = GetItemByDataId(GOLD_ITEM_DATA_ID);
    return gold ? gold->count : 0;
}

void UserDataManager::AddGold(int amount)
{
    if (const auto gold = GetItemByDataId(GOLD_ITEM_DATA_ID))
    {
        // The sum is formed in `long long` because two large ints could overflow: 2,147,483,000 +
        // 1,000 is already beyond the range of a 32-bit int. Saturate then turns it back into an
        // int.
        gold->count = Saturate(static_cast<long long>(gold->count) + amount);
        CacheChanged();
    }
}

Task<> UserDataManager::CreditGold(int amount)
{
    // The two branches must not be combined. The fetched stack already contains the grant: for 100
    // gold and no stack, the backend's stack counts 100, and adding the amount again would show
    // 200.
    if (GetItemByDataId(GOLD_ITEM_DATA_ID))
        AddGold(amount);
    else if (amount > 0)
        co_await FetchItemStack(GOLD_ITEM_DATA_ID);
}

bool UserDataManager::SpendGold(int amount)
{
    const auto gold = GetItemByDataId(GOLD_ITEM_DATA_ID);
    // Nothing changes on refusal: with 80 gold, a price of 100 returns false and leaves 80. A
    // price of exactly 80 is accepted, and the stack then stays in the inventory with a count of
    // 0.
    if (!gold || gold->count < amount)
        return false;
    gold->count = Saturate(static_cast<long long>(gold->count) - amount);
    CacheChanged();
    return true;
}

Task<Ptr<Brigade>> UserDataManager::GetBrigadeAsync(std::string id, bool save)
{
    auto known = OwnedOrFetched(state.brigades, remoteBrigadeCache, id);
    return KnownOrFetched(std::move(known), id, Endpoint("/formation/brigade/{}", id), save,
                          &UserDataManager::AddOrUpdateBrigade, &UserDataManager::remoteBrigadeCache);
}

void UserDataManager::AddOrUpdateBrigade(Ptr<Brigade> brigade)
{
    if (!IsRecord(brigade))
        return;
    state.brigades.Set(brigade->id, brigade);
    CacheChanged();
}

void UserDataManager::RemoveBrigade(std::string brigadeId)
{
    if (brigadeId.empty())
        return;
    state.brigades.Remove(brigadeId);
    // The client-only flags go along with the brigade, which is why both the cache and the flags
    // are reported as changed.
    brigadeStates.Remove(brigadeId);
    CacheChanged();
    FlagsChanged();
}

void UserDataManager::AddOrUpdateStat(Ptr<UserStat> stat)
{
    if (!stat)
        return;
    // Stats are keyed by name, so a new one takes the place of the old. They have no id check,
    // unlike the other records, so a caller must make sure that the name is right, as StatsService
    // does.
    state.stats.Set(stat->name, stat);
    CacheChanged();
}

void UserDataManager::RemoveStat(UserStatName statName)
{
    if (state.stats.Remove(statName))
        CacheChanged();
}

void UserDataManager::UpdateMyProfile(Ptr<UserProfile> profile)
{
    if (!IsRecord(profile))
        return;
    state.profile = std::move(profile);
    CacheChanged();
}

void UserDataManager::AddOrUpdateRemoteProfile(Ptr<UserProfile> profile)
{
    if (IsRecord(profile))
        remoteProfileCache.Set(profile->id, profile);
}

Task<Ptr<UserProfile>> UserDataManager::GetProfileAsync(std::string id, bool save)
{
    // Only the remote copies are searched. The player's own profile is kept apart in the state, so
    // asking for its id here fetches it unless a copy was stored before.
    auto known = remoteProfileCache.Get(id);
    return KnownOrFetched(std::move(known), id, Endpoint("/profile/{}", id), save,
                          &UserDataManager::AddOrUpdateRemoteProfile, &UserDataManager::remoteProfileCache);
}
} // namespace Vessalin
