/*
 * Shows one reward of the wagon and books it into the player's store when claimed. `Setup` fetches
 * the character or the item behind the entry and keeps it in `character` or `userItem`; `Claim`
 * takes it from there. `Claim` sends no claim to the backend itself, so the caller must have done
 * that first.
 */
#include "Scenes/Wagon/WagonEntryPrefab.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Items/GoodsIcon.h"
#include "Scenes/Items/ItemView.h"

namespace Vessalin
{
namespace
{
std::string ExpiryText(const DateTime& expiry)
{
    // Only a pattern with the AM/PM mark counts twelve hours, and the mark is not shown.
    const auto marked = expiry.Format("MM/dd hh:mm AP");
    // Cuts at the last space: "03/07 09:30 PM" becomes "03/07 09:30".
    return marked.substr(0, marked.rfind(' '));
}

Task<> ReceiveCharacter(Ptr<PlayerCharacter> character)
{
    const auto store = UserDataManager::Instance();
    // It was fetched before it became the player's.
    if (store->User())
        character->owner_id = store->User()->id;
    store->AddOrUpdateCharacter(character);
    co_await ShowCharacterCard(*character);
}

// Adds the reward to the stack the player has, or fetches the stack when the store has none. The
// display gets the state before and after, and no earlier state for a new stack.
Task<> ReceiveItem(UserItem reward)
{
    const auto store = UserDataManager::Instance();
    const auto stack = store->GetItemByDataId(reward.item_data_id);
    if (!stack)
    {
        co_await store->FetchItemStack(reward.item_data_id);
        co_return co_await ShowItemsReceived(std::nullopt, reward);
    }
    const UserItem before = *stack; // NOLINT(performance-unnecessary-copy-initialization): the stack changes below
    // Added as `long long`, so that the sum itself cannot overflow before `Saturate` narrows it.
    stack->count = Saturate(static_cast<long long>(stack->count) + reward.count);
    store->AddOrUpdateItem(stack);
    co_await ShowItemsReceived(before, *stack);
}
} // namespace

REGISTER_SCENE_OBJECT(WagonEntryPrefab);

// The empty id tells the kind of reward: no item id means a character, and no character id means
// an item. The click handler is attached before the first wait, so it does not depend on the
// fetch.
Task<> WagonEntryPrefab::Setup(WagonEntry entry, std::function<void()> onButtonClick)
{
    button.OnClick(this, std::move(onButtonClick));
    if (entry.user_item_id.empty() && !co_await FetchCharacter(entry.player_character_id))
        co_return;
    if (entry.player_character_id.empty() && !co_await FetchItem(entry.user_item_id))
        co_return;
    originText.SetText(entry.origin);
    dateText.SetText(ExpiryText(entry.expires_at));
}

// Fills the row only once both the character and its type are known. On any failure `character`
// stays unset, and the row shows nothing half done.
Task<bool> WagonEntryPrefab::FetchCharacter(std::string id)
{
    const auto fetched =
        co_await SafeTask::Run(ApiClient::Instance()->GetAsync<PlayerCharacter>(Endpoint("/characters/{}", id)));
    if (!fetched)
        co_return false;
    const auto data = StaticDataManager::Instance()->TypeOf(*fetched);
    if (!data)
        co_return false;
    character = fetched;
    icon->ShowCharacter(data);
    entryNameText.SetText(data->name);
    amountText.SetText("x1");
    co_return true;
}

// Like `FetchCharacter`, keeps the item only when its static data exists too, because the icon and
// the name come from there.
Task<bool> WagonEntryPrefab::FetchItem(std::string id)
{
    const auto fetched = co_await SafeTask::Run(ApiClient::Instance()->GetAsync<UserItem>(Endpoint("/items/{}", id)));
    if (!fetched)
        co_return false;
    const auto data = StaticDataManager::Instance()->Items().Get(fetched->item_data_id);
    if (!data)
    {
        Log::Error("WagonEntryPrefab: item data with id '{}' not found in the static bundle.", fetched->item_data_id);
        co_return false;
    }
    userItem = fetched;
    icon->ShowItem(data);
    entryNameText.SetText(data->item_name);
    amountText.SetText(fmt::format("x{}", fetched->count));
    co_return true;
}

Task<> WagonEntryPrefab::Claim()
{
    button.SetInteractable(false);
    // The member is emptied before the wait, so a second call meanwhile finds nothing to book
    // again. If the fetch had failed, both members are null and the claim ends without a display.
    if (const auto received = std::exchange(character, nullptr))
        co_await ReceiveCharacter(received);
    if (const auto received = std::exchange(userItem, nullptr))
        co_await ReceiveItem(*received);
}
} // namespace Vessalin
