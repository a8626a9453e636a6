/*
 * Switches one frame between a character's head and an item's icon. Both ways start with Clear,
 * which also makes loads still under way outdated.
 */
#include "Scenes/Items/GoodsIcon.h"

#include "DataManager/MediaManager.h"
#include "Scenes/Items/ItemIcon.h"
#include "Scenes/etc/ZoomedHeadUI.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(GoodsIcon);

Task<> GoodsIcon::ShowCharacter(Ptr<const CharacterData> character)
{
    Clear();
    shownCharacter = character;
    const auto portrait = co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(character);
    // Another call may have changed the subject during the load; its late portrait is then
    // dropped.
    if (shownCharacter == character)
        head->SetSprite(portrait);
}

Task<> GoodsIcon::ShowItem(Ptr<const ItemData> item)
{
    Clear();
    plainFrame.SetActive(!item);
    return itemIcon->Show(std::move(item));
}

void GoodsIcon::Clear()
{
    shownCharacter = nullptr;
    characterImage.Hide();
    itemIcon->Show(nullptr);
    plainFrame.SetSprite(MediaManager::Instance()->frameSprite);
    plainFrame.Show();
}
} // namespace Vessalin
