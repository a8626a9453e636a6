/*
 * Holds the action given to Open until the player confirms, which runs it, or cancels, which drops
 * it.
 */
#include "Scenes/CampaignScene/WithdrawConfirmationDialog.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(WithdrawConfirmationDialog);

void WithdrawConfirmationDialog::OnCreated()
{
    confirmButton.OnClick(this, &WithdrawConfirmationDialog::OnConfirmClicked);
    cancelButton.OnClick(this, &WithdrawConfirmationDialog::Close);
}

void WithdrawConfirmationDialog::Open(std::function<Task<>()> confirmAction)
{
    onConfirm = std::move(confirmAction);
    Self().Show();
}

void WithdrawConfirmationDialog::Close()
{
    Self().Hide();
    onConfirm = nullptr;
}

void WithdrawConfirmationDialog::OnConfirmClicked()
{
    // Copied before Close, which clears onConfirm; the dialog is thus already hidden when the
    // action starts.
    const auto action = onConfirm;
    Close();
    if (action)
        action();
}
} // namespace Vessalin
