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

void ItemsList::Show()
{
    root.Show();
    Refresh();
}

void ItemsList::Refresh()
{
    filling.Start([this] { return Fill(); });
}

// The rows fetch their icons themselves, so a rebuild stops the one before it. Those down to the end of the view are
// made at once, which keeps the place scrolled to, and the others one a frame, so that opening a full pack does not
// hold up the screen.
Task<> ItemsList::Fill()
{
    const float inSight = list.ScrollOffset().y + list.Size().y;
    content.DestroyChildren();
    const auto items = UserDataManager::Instance()->Inventory().Values();
    float filled = 0;
    for (const auto& item : items)
    {
        const auto data = FindItemData(item->item_data_id);
        if (!data || data->item_name == "Gold" || (isInCampaign && data->type != ItemType::Basic))
            continue;
        if (filled > inSight)
            co_await NextFrame();
        const auto row = Instantiate<ItemListPrefab>(itemListPrefab, content);
        row->Initialize(*item, data, isInCampaign);
        row->useButton.OnClick(this, [item] { ItemUsageManager::Instance()->UseItem(item); });
        filled += row->Self().Size().y;
    }
}
} // namespace Vessalin
