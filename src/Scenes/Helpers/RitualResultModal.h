#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Base of the popups that show what a ritual has done. A showing is done at the first of its animation's end,
/// `Close` and the timeout; only `Close` hides the popup.
class RitualResultModal : public SceneObject
{
public:
    static constexpr double TimeoutSeconds = 20;

    Task<> WaitForClose() const { return tcs ? tcs->GetTask() : Task<>(); }
    void Close();

protected:
    /// Starts a showing in place of any earlier one. Without an animation it waits for the player.
    Task<> Open(const std::function<Task<>()>& animation = {});

private:
    void OnCreated() override;
    Task<> CompleteAfter(Task<> wait, TaskSource<> showing);

    Button closeButton = Bind("continueButton");
    std::optional<TaskSource<>> tcs;
    Routine routine{this};
};
} // namespace Vessalin
