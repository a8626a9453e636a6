#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Covers every scene and takes all taps while the game waits; after a while it offers a way home.
/// Showing is not counted: the first `Hide` hides it. Prefer a `LoadingScope`.
class LoadingScreen : public SceneObject, public Single<LoadingScreen>
{
public:
    static constexpr float timeoutSeconds = 10;

    /// Does nothing for a removed caller, which could not be relied on to hide it again.
    void Show();
    void Hide();
    bool IsShown() const { return panel.IsActive(); }

private:
    void OnCreated() override;
    Task<> OfferReloadLater();
    Task<> Reload();

    Element panel = Bind("panel");
    Button timeoutButton = Bind("timeoutButton");
    Routine timeoutRoutine{this};
};

/// Shows the loading overlay until the block ends, however it ends: `const LoadingScope loading;`.
class LoadingScope
{
public:
    LoadingScope();
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
    ~LoadingScope();

private:
    bool shown = !CallerIsRemoved();
};
} // namespace Vessalin
