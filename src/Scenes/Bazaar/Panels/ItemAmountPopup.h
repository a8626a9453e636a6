#pragma once

#include "DataManager/Models/ItemData.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class ItemIcon;

/// Asks how many of an item: one at least.
class ItemAmountPopup : public SceneObject, public Single<ItemAmountPopup>
{
public:
    /// With `hasMaximum`, no more than the player owns. Yields nothing on a cancel, or when that is none.
    Task<std::optional<int>> Show(Ptr<const ItemData> item, bool hasMaximum);

private:
    void OnCreated() override;
    void OnInputChanged();
    void SetAmount(long long amount);
    void Answer(std::optional<int> amount);

    Ref<ItemIcon> icon = Bind("icon");
    Label itemName = Bind("itemName");
    Label amountText = Bind("amountText");
    TextField amountInput = Bind("amountInput");
    Button minusButton = Bind("minusButton");
    Button plusButton = Bind("plusButton");
    Button okButton = Bind("okButton");
    Button cancelButton = Bind("cancelButton");
    int currentAmount = 1;
    int maximumAmount = 1;
    TaskSource<std::optional<int>> popupTask{this};
};
} // namespace Vessalin
