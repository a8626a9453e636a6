#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// The scene's yes/no question. A `GameScreen` brings one; any other scene declares `ConfirmationDialog {}`.
///
///     ConfirmationDialog::Instance()->Open("Accept offer?", [this] { return Accept(); });
class ConfirmationDialog : public SceneObject, public Single<ConfirmationDialog>
{
public:
    using Action = std::function<Task<>()>;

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
