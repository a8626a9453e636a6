#pragma once

#include "DataManager/Models/PlayerCharacter.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// A skill's experience bar, which fills level by level. Every level is drawn against the last one's threshold,
/// since the backend tells no other.
class SkillXPUI : public SceneObject
{
public:
    void SetupBase(const std::string& skillName, const PlayerSkill& oldSkill, const PlayerSkill& newSkill);
    /// Yields the running fill, if there is one.
    Task<> StartAnimation();
    bool IsAnimating() const { return fill.IsRunning(); }

private:
    Task<> Fill();
    Task<> FillSegment(int from, int to);
    void ShowLevel(int level) const;
    void ShowXP(int experience) const;

    Label skillNameText = Bind("skillNameText");
    Label levelText = Bind("levelText");
    Slider xpSlider = Bind("xpSlider");
    Label xpLeftText = Bind("xpLeftText");
    float animationDurationPerLevel = Setting("animationDurationPerLevel", 1.0F);
    float endDelay = Setting("endDelay", 0.3F);
    PlayerSkill start;
    PlayerSkill target;
    Task<> fill;
};
} // namespace Vessalin
