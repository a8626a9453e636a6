/*
 * Carries an item use from the confirmation to the local store. UseItem asks the player,
 * UseItemInternal has a target picked if the item needs one, and ConsumeItem posts the request.
 * Only a reply changes anything locally: the stack takes the remaining count, HandleEffects
 * applies each effect, and the list is refreshed last. The figures in the reply are final values
 * that replace the stored ones, not amounts to add.
 */
#include "Scenes/Items/ItemUsageManager.h"

#include "API/ApiClient.h"
#include "API/helpers/SafeTask.h"
#include "DataManager/StatsService.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Formation/BrigadeController.h"
#include "Scenes/Items/FamiliarSelectionView.h"
#include "Scenes/Items/ItemExtensions.h"
#include "Scenes/Items/ItemIcon.h"
#include "Scenes/Items/ItemsList.h"
#include "Scenes/etc/ConfirmationDialog.h"

namespace Vessalin
{
namespace
{
/// False when the store lacks the stat.
bool SetStatValue(UserStatName name, int value)
{
    const auto stat = UserDataManager::Instance()->GetStat(name);
    if (stat)
        stat->value = value;
    return stat != nullptr;
}

void HandleCapacityEffect(const ItemUseEffect& effect)
{
    // A reply without the figure must not shrink the capacity to nothing: granted characters would be dropped.
    const auto stat = UserDataManager::Instance()->GetStat(UserStatName::CHARACTERCOUNT);
    // Both figures are skipped together, so the count and its maximum stay consistent.
    if (!stat || effect.new_capacity <= 0)
        return;
    stat->value = effect.new_value;
    stat->max_value = effect.new_capacity;
    StatsService::Instance()->RefreshCharactercount(false);
}

void HandleHPEffect(const ItemUseEffect& effect)
{
    // A target that is not in the store is passed over.
    if (const auto character = UserDataManager::Instance()->GetCharacter(effect.target_id))
        character->SetCurrentHP(effect.hp_after);
}
} // namespace

REGISTER_SCENE_OBJECT(ItemUsageManager);

void ItemUsageManager::UseItem(const Ptr<UserItem>& item)
{
    // An item of unknown type ends here, before the player is asked. The callback holds its own
    // copies of both pointers, since it runs after this method has returned.
    if (const auto data = FindItemData(item->item_data_id))
        ConfirmationDialog::Ask("Use " + data->item_name + "?",
                                [this, item, data] { return UseItemInternal(item, data); });
}

Task<> ItemUsageManager::UseItemInternal(Ptr<UserItem> item, Ptr<const ItemData> data)
{
    if (!ItemExtensions::RequiresSingleFamiliarTarget(*data))
        co_await ConsumeItem(item, std::nullopt);
    else if (const auto target = co_await FamiliarSelectionView::Instance()->PickFamiliar(*data))
        co_await ConsumeItem(item, target->id);
}

Task<> ItemUsageManager::ConsumeItem(Ptr<UserItem> item, std::optional<std::string> targetFamiliarId)
{
    const auto response = co_await SafeTask::Run(ApiClient::Instance()->PostAsync<ItemUseResponse>(
        Endpoint("/items/use/{}", item->id), ItemUseRequest{std::move(targetFamiliarId)}));
    // Without a reply the count and stats stay as they were.
    if (!response)
        co_return;

    {
        // The block ends the batch before the list is refreshed, and it covers both the new count
        // and the effects.
        const auto batch = UserDataManager::Instance()->Batch();
        item->count = response->remaining_count;
        UserDataManager::Instance()->AddOrUpdateItem(item);
        HandleEffects(*response);
    }
    // The list may be absent from the current scene.
    if (const auto list = ItemsList::Instance())
        list->Refresh();
}

void ItemUsageManager::HandleEffects(const ItemUseResponse& response)
{
    bool healed = false;
    for (const auto& effect : response.effects)
    {
        switch (effect.effect_type)
        {
        case ItemEffectType::RestoreEnergy:
            // This task is not awaited, so the loop goes on to the next effect while the stats
            // service refreshes.
            HandleEnergyEffect(effect.new_value);
            break;
        case ItemEffectType::RestoreMorale:
            HandleMoraleEffect(effect.new_value);
            break;
        case ItemEffectType::IncreaseCapacity:
            HandleCapacityEffect(effect);
            break;
        case ItemEffectType::RestoreHP:
        case ItemEffectType::Revive:
            HandleHPEffect(effect);
            healed = true;
            break;
        default:
            break;
        }
    }
    // Refreshed once after the loop, however many characters were healed: three HP effects cause
    // one refresh.
    if (const auto brigade = BrigadeController::Instance(); brigade && healed)
        brigade->Refresh();
}

Task<> ItemUsageManager::HandleEnergyEffect(int newValue)
{
    if (!SetStatValue(UserStatName::ENERGY, newValue))
        co_return;
    // The event comes after this wait, so that subscribers find the new value in the service.
    co_await StatsService::Instance()->RefreshEnergy(false);
    OnEnergyRestored.Raise();
}

Task<> ItemUsageManager::HandleMoraleEffect(int newValue)
{
    if (!SetStatValue(UserStatName::MORALE, newValue))
        co_return;
    co_await StatsService::Instance()->RefreshMorale(false);
    OnMoraleRestored.Raise();
}
} // namespace Vessalin
