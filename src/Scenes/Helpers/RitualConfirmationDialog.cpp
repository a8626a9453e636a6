/*
 * Shows a selection's message, cost and worth beside the player's gold, and runs the stored action
 * on confirmation. Open fills the texts and stores the action; both buttons close the dialog,
 * which drops it.
 */
#include "Scenes/Helpers/RitualConfirmationDialog.h"

#include "DataManager/UserDataManager.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(RitualConfirmationDialog);

void RitualConfirmationDialog::OnCreated()
{
    confirmButton.OnClick(this, &RitualConfirmationDialog::Confirm);
    cancelButton.OnClick(this, &RitualConfirmationDialog::Close);
}

void RitualConfirmationDialog::Open(const ISelectionState& state, std::function<Task<>()> confirmAction)
{
    const int gold = UserDataManager::Instance()->GetGold();
    const auto terms = state.Terms(gold);
    onConfirm = std::move(confirmAction);
    messageText.SetText(terms.message);
    // The player's gold is shown only beside a cost.
    goldText.SetText(terms.cost ? std::to_string(gold) : "");
    costText.SetText(terms.cost.value_or(""));
    worthText.SetText(terms.worth ? std::to_string(*terms.worth) : "");
    confirmButton.SetInteractable(terms.allowed);
    Self().Show();
}

void RitualConfirmationDialog::Close()
{
    Self().Hide();
    onConfirm = nullptr;
}

Task<> RitualConfirmationDialog::Confirm()
{
    // Copied first, because Close empties onConfirm; a second press then finds nothing to run.
    const auto action = onConfirm;
    Close();
    if (action)
        co_await action();
}
} // namespace Vessalin
