/*
 * Plays a scene's story on its first visit or on request, and passes on the news of its end.
 * Initialize must precede TryStart, which reads the flag it sets. Without a story box the visit is
 * still stored.
 */
#include "Scenes/etc/IntroFlowService.h"

#include "DataManager/SecureStorage.h"

namespace Vessalin
{
IntroFlowService::IntroFlowService(std::string sceneName, Ref<IntroText> introText)
    : sceneName(std::move(sceneName)), introText(std::move(introText))
{
}

void IntroFlowService::Initialize()
{
    isFirstLaunch = !SecureStorage::LoadSceneFirstLaunch(sceneName);
    if (isFirstLaunch)
        SecureStorage::SaveSceneFirstLaunch(sceneName);
    if (!introText)
        return;
    introText->Self().SetActive(isFirstLaunch);
    // Subscribed before any start, because a story without lines finishes inside Begin.
    introText->OnIntroFinished.Subscribe(this, &IntroFlowService::HandleFinished);
}

void IntroFlowService::TryStart()
{
    if (isFirstLaunch)
        StartIntro();
}

void IntroFlowService::StartIntro()
{
    if (!introText)
        return;
    introText->Self().Show();
    introText->Begin();
}

void IntroFlowService::HandleFinished()
{
    introText->Self().Hide();
    OnIntroFinished.Raise();
}
} // namespace Vessalin
