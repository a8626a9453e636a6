#pragma once

#include "DataManager/Models/ItemData.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// An item type's icon in its frame: declare `ItemIcon { id: icon }` and bind it as a `Ref<ItemIcon>`.
class ItemIcon : public SceneObject
{
public:
    /// Ends when the picture is shown, and need not be awaited; the latest call wins. Null empties it.
    Task<> Show(Ptr<const ItemData> item);

private:
    Picture itemImage = Bind("itemImage");
    Picture frameImage = Bind("frameImage");
    Ptr<const ItemData> shown;
};

/// The static record of a stack's type; null, with an error in the log, when there is none.
Ptr<const ItemData> FindItemData(const std::string& itemDataId);
} // namespace Vessalin
