/*
 * Declares an inventory row that is filled by a single call after it has been instantiated.
 */
#pragma once

#include "DataManager/Models/ItemData.h"
#include "DataManager/Models/User.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class ItemIcon;

/// One row of the inventory.
class ItemListPrefab : public SceneObject
{
public:
    // The data must not be null, as it is dereferenced unchecked.
    void Initialize(const UserItem& item, const Ptr<const ItemData>& data, bool isInCampaign);

    // Public so that the list can attach the click handler.
    Button useButton = Bind("useButton");

private:
    Label itemName = Bind("itemName");
    Label itemDescription = Bind("itemDescription");
    Label countText = Bind("countText");
    Ref<ItemIcon> icon = Bind("icon");
};
} // namespace Vessalin
