#pragma once

#include "DataManager/Models/User.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class ItemIcon;

/// The popup that shows an item with its count before and after a gain. `ShowItemsReceived` does all the steps.
class ItemView : public SceneObject
{
public:
    /// An item of an unknown type closes the popup at once.
    Task<> Setup(std::optional<UserItem> oldItem, UserItem newItem);
    Task<> WaitForClose() const { return closed.GetTask(); }
    void Close();

private:
    void OnCreated() override;

    Label nameText = Bind("nameText");
    Label descriptionLabel = Bind("descriptionLabel");
    Ref<ItemIcon> icon = Bind("icon");
    Label oldCountLabel = Bind("oldCountLabel");
    Label newCountLabel = Bind("newCountLabel");
    Button okButton = Bind("okButton");
    TaskSource<> closed{this};
};

/// Shows the popup over the scene until the player closes it. `oldItem` is unset when none was owned before.
Task<> ShowItemsReceived(std::optional<UserItem> oldItem, UserItem newItem);
} // namespace Vessalin
