/*
 * Asks for an amount and hands it back through a task. Show sets the upper limit, prepares a new
 * task source and waits; buttons and typed text all go through SetAmount, which keeps the amount
 * in range. Answer hides the popup and completes the task.
 */
#include "Scenes/Bazaar/Panels/ItemAmountPopup.h"

#include "DataManager/UserDataManager.h"
#include "Engine/Strings.h"
#include "Scenes/Items/ItemIcon.h"

#include <algorithm>
#include <limits>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(ItemAmountPopup);

void ItemAmountPopup::OnCreated()
{
    // The long long operand keeps a step beyond the range of int from overflowing before SetAmount
    // clamps it.
    minusButton.OnClick(this, [this] { SetAmount(currentAmount - 1LL); });
    plusButton.OnClick(this, [this] { SetAmount(currentAmount + 1LL); });
    // What is typed counts even while the field still has the focus.
    okButton.OnClick(this, [this] {
        OnInputChanged();
        Answer(currentAmount);
    });
    cancelButton.OnClick(this, [this] { Answer(std::nullopt); });
    amountInput.On("finished", this, &ItemAmountPopup::OnInputChanged);
}

Task<std::optional<int>> ItemAmountPopup::Show(Ptr<const ItemData> item, bool hasMaximum)
{
    const auto stack = UserDataManager::Instance()->GetItemByDataId(item->id);
    const int owned = stack ? stack->count : 0;
    // This also keeps the upper limit at 1 or more, which std::clamp needs with a lower bound of
    // 1.
    if (hasMaximum && owned <= 0)
        co_return std::nullopt;

    maximumAmount = hasMaximum ? owned : std::numeric_limits<int>::max();
    popupTask = decltype(popupTask)(this);
    itemName.SetText(item->item_name);
    amountText.SetNumber(owned);
    icon->Show(item);
    SetAmount(1);
    Self().Show();
    co_return co_await popupTask.GetTask();
}

void ItemAmountPopup::OnInputChanged()
{
    // Text that is not a number counts as 1.
    SetAmount(Strings::ParseInt(amountInput.Value()).value_or(1));
}

void ItemAmountPopup::SetAmount(long long amount)
{
    // With a maximum of 7, a typed 12 becomes 7 and a typed 0 becomes 1. The field then shows the
    // corrected number.
    currentAmount = std::clamp(Saturate(amount), 1, maximumAmount);
    amountInput.SetValueWithoutNotify(std::to_string(currentAmount));
}

void ItemAmountPopup::Answer(std::optional<int> amount)
{
    Self().Hide();
    popupTask.Complete(amount);
}
} // namespace Vessalin
