#pragma once

#include "Scenes/etc/IntroFlowService.h"

namespace Vessalin
{
/// Base of a scene's controller: tells the scene's story on the first visit, and again on the help button.
/// A `GameScreen` brings both; any other scene declares `StoryBox { id: introText }` and a `HelpButton { id:
/// helpButton }`.
class IntroAbstract : public SceneObject
{
public:
    void ReplayIntro();

protected:
    /// An override calls this one too.
    void OnCreated() override;

    const std::string sceneName = Scenes::CurrentName();

private:
    Button helpButton = BindOptional("helpButton");
    IntroFlowService introFlow{sceneName, BindOptional("introText")};
};
} // namespace Vessalin
