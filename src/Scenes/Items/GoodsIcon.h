#pragma once

#include "DataManager/Models/CharacterData.h"
#include "DataManager/Models/ItemData.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class ItemIcon;
class ZoomedHeadUI;

/// A character's head or an item's icon in a square frame: declare `GoodsIcon { id: icon }` and bind it as a
/// `Ref<GoodsIcon>`. The tasks need not be awaited; the latest call wins, and null leaves the plain frame empty.
class GoodsIcon : public SceneObject
{
public:
    Task<> ShowCharacter(Ptr<const CharacterData> character);
    Task<> ShowItem(Ptr<const ItemData> item);
    void Clear();

private:
    void OnCreated() override { Clear(); }

    Picture plainFrame = Bind("plainFrame");
    Element characterImage = Bind("characterImage");
    Ref<ZoomedHeadUI> head = Bind("characterImage");
    Ref<ItemIcon> itemIcon = Bind("itemIcon");
    Ptr<const CharacterData> shownCharacter;
};
} // namespace Vessalin
