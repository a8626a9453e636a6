/*
 * Lets the player spend an item on the captives and reports the outcome through one task. Show
 * fills the popup and hands out the task of taskCS, which is completed by Hide with false or by
 * UseItem with what Convert returns. Convert sends the use to the backend, stores the new item
 * count and lets Welcome present whoever was converted.
 */
#include "Scenes/Battle/Captives/CaptiveView.h"

#include "API/ApiClient.h"
#include "API/NotificationBanner.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/MediaManager.h"
#include "DataManager/Models/ItemUse.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterView.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CaptiveView);

void CaptiveView::OnCreated()
{
    cancelButton.OnClick(this, &CaptiveView::Hide);
}

Task<bool> CaptiveView::Show(const std::vector<Ptr<PlayerCharacter>>& characters)
{
    // Each showing gets a fresh source, since the previous one may have been completed already.
    taskCS = TaskSource<bool>(this);
    captiveParent.DestroyChildren();
    views.clear();

    for (const auto& offer : offers)
        ShowOffer(offer);
    for (const auto& character : characters)
        views.emplace_back(Instantiate<CaptivePrefab>(captivePrefab, captiveParent))->SetCharacter(*character);
    Self().Show();
    return taskCS.GetTask();
}

void CaptiveView::Hide()
{
    Self().Hide();
    taskCS.Complete(false);
}

Task<> CaptiveView::ShowOffer(Offer offer)
{
    const auto item = UserDataManager::Instance()->GetItemByDataId(offer.itemDataId);
    offer.countText.SetNumber(item ? item->count : 0);
    // Without the item, or with a count of 0, the label shows 0 and the button cannot be pressed.
    offer.button.SetInteractable(item && item->count > 0);
    // Show comes through here again for the same buttons, so the handler is replaced; adding one
    // each time would use the item several times per click.
    offer.button.ReplaceOnClick(this, [this, offer, item] { UseItem(offer, item); });

    if (const auto data = StaticDataManager::Instance()->Items().Get(offer.itemDataId))
    {
        offer.button.SetText(data->item_name);
        offer.button.Set("sprite", co_await MediaManager::Instance()->LoadItemSpriteAsSprite(data));
    }
}

Task<> CaptiveView::UseItem(Offer offer, Ptr<UserItem> item)
{
    // Both offers are locked, so that no second item is spent while the first request is under
    // way.
    for (const auto& each : offers)
        each.button.SetInteractable(false);
    // Cancelling would end the scene before the new characters have been stored.
    cancelButton.SetInteractable(false);
    // Runs however the coroutine ends, also by an exception, so the cancel button becomes usable
    // again.
    const Finally release([this] { cancelButton.SetInteractable(true); });
    const bool converted = co_await Convert(offer, item);
    taskCS.Complete(converted);
}

Task<bool> CaptiveView::Convert(Offer offer, Ptr<UserItem> item)
{
    const auto reply = co_await SafeTask::Run(
        ApiClient::Instance()->PostAsync<ItemUseResponse>(Endpoint("/items/use/{}", item->id), ItemUseRequest{}));
    if (!reply)
        co_return false;

    // The item is spent whether or not anyone came over.
    item->count = reply->remaining_count;
    UserDataManager::Instance()->AddOrUpdateItem(item);
    // A negative count from the backend is stored as it is but shown as 0.
    offer.countText.SetNumber(std::max(0, item->count));

    const auto effect = std::ranges::find(reply->effects, ItemEffectType::ConvertFamiliar, &ItemUseEffect::effect_type);
    if (effect == reply->effects.end() || effect->converted_ids.empty())
    {
        // Otherwise the item is gone and the battle leaves without a word.
        Toast("None of the captives came over.");
        co_return false;
    }
    co_await Welcome(effect->converted_ids);
    co_return true;
}

Task<> CaptiveView::Welcome(std::vector<std::string> convertedIds)
{
    // All tiles are coloured one after another before the first card opens. An id without a tile
    // is skipped here, and one without a character is skipped in the second pass.
    for (const auto& id : convertedIds)
        if (const auto view = std::ranges::find(views, id, &CaptivePrefab::CharacterId); view != views.end())
            co_await (*view)->PlayBloodConversion();

    for (const auto& id : convertedIds)
        if (const auto character = co_await UserDataManager::Instance()->GetCharacterAsync(id, true, true))
            co_await ShowCharacterCard(*character);
}
} // namespace Vessalin
