#include "Scenes/etc/ConfirmationDialog.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(ConfirmationDialog);

void ConfirmationDialog::OnCreated()
{
    Close();
    confirmButton.OnClick(this, [this] { Answer(onConfirm); });
    denyButton.OnClick(this, [this] { Answer(onDeny); });
    cancelButton.OnClick(this, &ConfirmationDialog::Close);
}

void ConfirmationDialog::Ask(const std::string& message, Action confirmAction, Action denyAction)
{
    InstanceOrMake<ConfirmationDialog>("ConfirmationDialog")
        ->Open(message, std::move(confirmAction), std::move(denyAction));
}

void ConfirmationDialog::Open(const std::string& message, Action confirmAction, Action denyAction)
{
    if (CallerIsRemoved())
        return;
    messageText.SetText(message);
    onConfirm = std::move(confirmAction);
    onDeny = std::move(denyAction);
    asker = Lifetime::Current();
    denyButton.SetActive(onDeny != nullptr);
    Self().Show();
}

void ConfirmationDialog::Close()
{
    Self().Hide();
    onConfirm = nullptr;
    onDeny = nullptr;
    asker = nullptr;
}

Task<> ConfirmationDialog::Answer(Action action)
{
    // The action points into whoever asked, which may be a row that has gone since.
    const bool askerIsGone = asker && asker->ObjectIsRemoved();
    // Closed beforehand, so that a question asked while the action runs stays open.
    Close();
    if (action && !askerIsGone)
        co_await action();
}
} // namespace Vessalin
