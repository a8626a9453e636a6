#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
enum class BootstrapStep
{
    None,
    Auth,
    StaticData,
    Media,
    UserData,
    Notifications,
    Heroes,
    Done,
};

/// Brings the client from launch to the first playable scene, one step after the other.
class GameBootstrapper : public SceneObject, public Single<GameBootstrapper>
{
public:
    /// Never fails: it ends with `OnBootstrapCompleted` or `OnBootstrapFailed`.
    Task<> StartBootstrapAsync();
    /// The sign-in panels end the wait for the player with this.
    void CompleteAuthentication(bool success);

    BootstrapStep CurrentStep() const { return currentStep; }
    float Progress() const { return progress; }
    const std::string& StatusMessage() const { return statusMessage; }
    bool IsReady() const { return ready; }
    bool IsAuthenticated() const { return authenticated; }

    Event<> OnProgressChanged;
    /// A panel has signed the player in, whether or not start-up was waiting for that.
    Event<> OnAuthenticationCompleted;
    Event<> OnBootstrapCompleted;
    Event<std::string> OnBootstrapFailed;

private:
    Task<> RunSteps();
    Task<> RunStep(BootstrapStep step, std::string message, float weight, std::function<Task<>()> action);
    Task<> AuthenticateAsync();
    Task<> AwaitSignIn();
    static Task<> InitializeNotificationsAsync();
    void UpdateDownloadProgress(float downloaded);

    BootstrapStep currentStep = BootstrapStep::None;
    float progress = 0;
    std::string statusMessage;
    bool ready = false;
    bool authenticated = false;
    std::optional<TaskSource<bool>> authenticationTask;
};
} // namespace Vessalin
