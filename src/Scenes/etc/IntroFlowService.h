#pragma once

#include "Scenes/etc/IntroText.h"

namespace Vessalin
{
/// Decides whether a scene tells its story, and shows the story box while it does.
class IntroFlowService : public LifetimeOwner
{
public:
    IntroFlowService(std::string sceneName, Ref<IntroText> introText);

    /// Counts the visit, so a story that the player walks out on does not come again.
    void Initialize();
    /// Tells the story if this is the first visit.
    void TryStart();
    void Replay() { StartIntro(); }

    Event<> OnIntroFinished;

private:
    void StartIntro();
    void HandleFinished();

    std::string sceneName;
    Ref<IntroText> introText;
    bool isFirstLaunch = false;
};
} // namespace Vessalin
