/*
 * Turns reward entries into before and after counts, adds the summed amounts to the local item
 * stacks and then opens one popup for each gain. `HandleRewards` joins the two halves by handing
 * the result of `BookRewards` to `ShowGains`, and `ShowReward` sends a single entry down the same
 * path. A character takes a separate route: it is fetched, stored and shown on a card.
 * `ClearChests` takes chest items out of the store again and redraws their counts in the header.
 */
#include "Scenes/CampaignScene/CampaignRewardService.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CampaignScene/UIHeader.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Items/ItemView.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CampaignRewardService);

Task<> CampaignRewardService::HandleRewards(std::vector<RewardEntry> rewards)
{
    co_await ShowGains(co_await BookRewards(std::move(rewards)));
}

Task<> CampaignRewardService::ShowReward(std::string original_item_id, std::string itemDataId, int amount)
{
    return HandleRewards({{std::move(original_item_id), std::move(itemDataId), amount}});
}

Task<std::vector<CampaignRewardService::Gain>> CampaignRewardService::BookRewards(std::vector<RewardEntry> rewards)
{
    std::vector<Gain> gains;
    OrderedMap<std::string, int> totals;
    for (const auto& [original, itemId, amount] : rewards)
    {
        if (itemId.empty() || amount <= 0)
            continue;
        if (!original.empty() && original != itemId)
            Log::Info("Reward: {}, original: {}", itemId, original);
        const auto owned = UserDataManager::Instance()->GetItemByDataId(itemId);
        // The store stays unchanged during this loop, so `totals` supplies what earlier entries of
        // the same item add. With 5 owned and entries of 3 and 2, the gains run from 5 to 8 and
        // from 8 to 10, and the total booked is 5. The sums are made in `long long`, so that they
        // cannot overflow before `Saturate` sees them.
        const long long before = static_cast<long long>(owned ? owned->count : 0) + totals[itemId];
        gains.push_back({itemId, Saturate(before), Saturate(before + amount)});
        totals[itemId] = Saturate(static_cast<long long>(totals[itemId]) + amount);
    }

    // Once for each item: a fetched stack already counts every entry.
    std::vector<Task<>> bookings;
    for (const auto& [itemId, total] : totals)
        bookings.push_back(ApplyReward(itemId, total));
    // Bookings may overlap, but each has an item of its own, so no two of them change the same
    // stack.
    co_await WhenAll(std::move(bookings));
    co_return gains;
}

Task<> CampaignRewardService::ApplyReward(std::string itemDataId, int amount)
{
    const auto store = UserDataManager::Instance();
    // A stack that is already known is raised here without a request. An unknown one is fetched,
    // and `amount` is then left out because the fetched count includes it.
    if (const auto stack = store->GetItemByDataId(itemDataId))
    {
        stack->count = Saturate(static_cast<long long>(stack->count) + amount);
        store->AddOrUpdateItem(stack);
    }
    else
        co_await store->FetchItemStack(itemDataId);
}

Task<> CampaignRewardService::ShowGains(std::vector<Gain> gains)
{
    // The scene object can be removed while the booking is awaited. The popups are then dropped,
    // but the booking stands.
    if (gains.empty() || IsRemoved())
        co_return;
    for (const auto& gain : gains)
        co_await ShowItemsReceived(UserItem{.item_data_id = gain.itemDataId, .count = gain.before},
                                   UserItem{.item_data_id = gain.itemDataId, .count = gain.after});
    if (const auto header = UIHeader::Instance())
    {
        header->SetCoffer();
        header->SetReliquary();
        header->SetGold();
    }
}

Task<> CampaignRewardService::ShowCharacterReward(std::string characterId)
{
    if (characterId.empty())
        co_return;
    const auto character =
        co_await SafeTask::Run(ApiClient::Instance()->GetAsync<PlayerCharacter>({"/characters/{}", characterId}));
    if (!character)
        co_return;
    UserDataManager::Instance()->AddOrUpdateCharacter(character);
    co_await ShowCharacterCard(*character);
}

void CampaignRewardService::ClearChests()
{
    const auto store = UserDataManager::Instance();
    // Both chests are looked up before the first is removed, and either may be null.
    for (const auto& chest : {store->GetCoffer(), store->GetReliquary()})
        if (chest)
            store->RemoveItem(chest->id);
    if (const auto header = UIHeader::Instance())
    {
        header->SetCoffer();
        header->SetReliquary();
    }
}
} // namespace Vessalin
