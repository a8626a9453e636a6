#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Names the skill in use while its effect plays.
class SkillBanner : public SceneObject, public Single<SkillBanner>
{
public:
    /// Returns at once; the banner hides itself `duration` milliseconds after the latest call.
    void Show(const std::string& skillName, int duration);
    void Hide() { Self().Hide(); }

private:
    void OnCreated() override { Hide(); }
    Task<> HideAfter(int duration);

    Label skillNameText = Bind("skillNameText");
    Routine timer{this};
};
} // namespace Vessalin
