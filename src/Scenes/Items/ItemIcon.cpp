/*
 * Shows an item's frame at once and its picture after loading, and looks up item records by id.
 */
#include "Scenes/Items/ItemIcon.h"

#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(ItemIcon);

Task<> ItemIcon::Show(Ptr<const ItemData> item)
{
    shown = item;
    itemImage.SetSprite({});
    frameImage.SetSprite({});
    if (!item)
        co_return;

    const auto media = MediaManager::Instance();
    // Any worth above zero earns the premium frame.
    frameImage.SetSprite(item->worth > 0 ? media->framePremiumSprite : media->frameSprite);
    const auto icon = co_await media->LoadItemSpriteAsSprite(item);
    // A later Show may have replaced the item during the load, so an outdated picture is dropped.
    if (shown == item)
        itemImage.SetSprite(icon);
}

Ptr<const ItemData> FindItemData(const std::string& itemDataId)
{
    auto data = StaticDataManager::Instance()->Items().Get(itemDataId);
    if (!data)
        Log::Error("Missing ItemData for id: {}", itemDataId);
    return data;
}
} // namespace Vessalin
