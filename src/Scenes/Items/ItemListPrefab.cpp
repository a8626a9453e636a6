/*
 * Fills one inventory row from a stack and its item record, and shows the use button only if
 * CanUse agrees with the current energy and morale.
 */
#include "Scenes/Items/ItemListPrefab.h"

#include "DataManager/StatsService.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Items/ItemExtensions.h"
#include "Scenes/Items/ItemIcon.h"

namespace Vessalin
{
namespace
{
bool IsFull(UserStatName name, int points)
{
    const auto stat = UserDataManager::Instance()->GetStat(name);
    // A stat missing from the store counts as not full, so it does not block use.
    return stat && points >= stat->max_value;
}
} // namespace

REGISTER_SCENE_OBJECT(ItemListPrefab);

void ItemListPrefab::Initialize(const UserItem& item, const Ptr<const ItemData>& data, bool isInCampaign)
{
    itemName.SetText(data->item_name);
    itemDescription.SetText(data->description);
    countText.SetNumber(item.count);
    icon->Show(data);

    const auto stats = StatsService::Instance();
    useButton.SetActive(ItemExtensions::CanUse(
        *data, item.count,
        {isInCampaign, IsFull(UserStatName::ENERGY, stats->energy), IsFull(UserStatName::MORALE, stats->morale)}));
}
} // namespace Vessalin
