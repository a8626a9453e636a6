#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The scene's yes/no question, made on top of the scene when it is first asked.
///
///     ConfirmationDialog::Ask("Accept offer?", [this] { return Accept(); });
class ConfirmationDialog : public SceneObject, public Single<ConfirmationDialog>
{
public:
    using Action = std::function<Task<>()>;

    /// Opens the scene's question, made now if it has none.
    static void Ask(const std::string& message, Action confirmAction, Action denyAction = {});
    /// Replaces any open question and returns at once. "No" is offered beside "Cancel" only with a deny action.
    void Open(const std::string& message, Action confirmAction, Action denyAction = {});
    void Close();

private:
    void OnCreated() override;
    Task<> Answer(Action action);

    Label messageText = Bind("messageText");
    Button confirmButton = Bind("confirmButton");
    Button denyButton = Bind("denyButton");
    Button cancelButton = Bind("cancelButton");
    Action onConfirm;
    Action onDeny;
    std::shared_ptr<Lifetime> asker;
};
} // namespace Vessalin
