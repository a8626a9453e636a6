/*
 * Shows a result popup and gives its caller a task that ends with the showing.
 */
#include "Scenes/Helpers/RitualResultModal.h"

namespace Vessalin
{
void RitualResultModal::OnCreated()
{
    closeButton.OnClick(this, &RitualResultModal::Close);
}

void RitualResultModal::Close()
{
    Self().Hide();
    if (tcs)
        tcs->Complete();
}

Task<> RitualResultModal::Open(const std::function<Task<>()>& animation)
{
    const TaskSource<> showing(this);
    tcs = showing;
    Self().Show();
    // Each wait carries its own showing, so a late timeout from an earlier one does not end the
    // current showing.
    CompleteAfter(DelayRealtime(TimeoutSeconds), showing);
    if (animation)
        CompleteAfter(routine.Start(animation), showing);
    return showing.GetTask();
}

Task<> RitualResultModal::CompleteAfter(Task<> wait, TaskSource<> showing)
{
    co_await wait;
    showing.Complete();
}
} // namespace Vessalin
