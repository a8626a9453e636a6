/*
 * Declares a confirmation dialog that keeps one asynchronous action while it waits for the
 * player's answer.
 */
#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Asks before a campaign is given up.
class WithdrawConfirmationDialog : public SceneObject, public Single<WithdrawConfirmationDialog>
{
public:
    // Replaces an action that is still waiting.
    void Open(std::function<Task<>()> confirmAction);
    void Close();

private:
    void OnCreated() override;
    void OnConfirmClicked();

    Button confirmButton = Bind("confirmButton");
    Button cancelButton = Bind("cancelButton");
    // Empty while the dialog is closed.
    std::function<Task<>()> onConfirm;
};
} // namespace Vessalin
