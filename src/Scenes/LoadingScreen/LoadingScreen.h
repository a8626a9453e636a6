#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// What the loading overlay shows once it has shown for a moment: a turning sigil, and after a while a way home.
class LoadingOffer : public SceneObject
{
public:
    void OfferReload(bool offered) { timeoutButton.SetActive(offered); }

private:
    void OnCreated() override;
    Task<> Reload();

    Button timeoutButton = Bind("timeoutButton");
};

/// Covers every scene and takes all taps while the game waits; after a while it offers a way home.
/// Showing is not counted: the first `Hide` hides it. Prefer a `LoadingScope`.
class LoadingScreen : public SceneObject, public Single<LoadingScreen>
{
public:
    static constexpr float timeoutSeconds = 10;
    /// Before this, it shows nothing of itself: a quick reply neither flashes the screen nor makes its content.
    static constexpr float showSeconds = 0.15F;

    /// Does nothing for a removed caller, which could not be relied on to hide it again.
    void Show();
    void Hide();
    bool IsShown() const { return panel.IsActive(); }

private:
    void OnCreated() override;
    Task<> ShowOffer();

    Element panel = Bind("panel");
    Deferred<LoadingOffer> offer{Bind("offerPrefab"), Bind("panel")};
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
