#include "Scenes/Items/ItemsList.h"

#include "DataManager/UserDataManager.h"
#include "Scenes/Items/ItemIcon.h"
#include "Scenes/Items/ItemListPrefab.h"
#include "Scenes/Items/ItemUsageManager.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(ItemsList);

void ItemsList::OnCreated()
{
    closeButton.OnClick(this, &ItemsList::Hide);
    Hide();
}

void ItemsList::Show() const
{
    root.Show();
    Refresh();
}

// The rows are all made at once and fetch their icons themselves, so two rebuilds cannot overlap.
void ItemsList::Refresh() const
{
    content.DestroyChildren();
    for (const auto& item : UserDataManager::Instance()->Inventory().Values())
    {
        const auto data = FindItemData(item->item_data_id);
        if (!data || data->item_name == "Gold" || (isInCampaign && data->type != ItemType::Basic))
            continue;
        const auto row = Instantiate<ItemListPrefab>(itemListPrefab, content);
        row->Initialize(*item, data, isInCampaign);
        row->useButton.OnClick(this, [item] { ItemUsageManager::Instance()->UseItem(item); });
    }
}
} // namespace Vessalin
