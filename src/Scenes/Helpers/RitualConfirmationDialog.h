/*
 * Declares a dialog that holds one pending action between Open and Close and runs it if the player
 * confirms.
 */
#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/etc/IConfirmationDialog.h"

namespace Vessalin
{
/// Puts a selection's terms to the player.
class RitualConfirmationDialog : public SceneObject, public IConfirmationDialog
{
public:
    void Open(const ISelectionState& state, std::function<Task<>()> confirmAction) override;

private:
    void OnCreated() override;
    void Close();
    Task<> Confirm();

    Label messageText = Bind("messageText");
    Label goldText = Bind("goldText");
    Label costText = Bind("costText");
    Label worthText = Bind("worthText");
    Button confirmButton = Bind("confirmButton");
    Button cancelButton = Bind("cancelButton");
    // Set by Open and emptied by Close, so it is null while the dialog is closed.
    std::function<Task<>()> onConfirm;
};
} // namespace Vessalin
