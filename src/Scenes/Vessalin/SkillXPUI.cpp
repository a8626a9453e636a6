/*
 * Animates a skill's bar from its old state to its new one. `SetupBase` has to come first, since
 * it stores both states and draws the old one; `StartAnimation` then runs `Fill`, which plays one
 * segment per level gained and one for the remainder.
 */
#include "Scenes/Vessalin/SkillXPUI.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(SkillXPUI);

void SkillXPUI::SetupBase(const std::string& skillName, const PlayerSkill& oldSkill, const PlayerSkill& newSkill)
{
    start = oldSkill;
    target = newSkill;
    skillNameText.SetText(skillName);
    ShowLevel(start.level);
    ShowXP(start.experience);
}

Task<> SkillXPUI::StartAnimation()
{
    // A second call during a fill shares the running task instead of starting a rival one.
    if (!IsAnimating())
        fill = Fill();
    return fill;
}

// From level 3 with 40 to level 5 with 20, at a threshold of 100, the segments are 40 to 100, 0 to
// 100 and 0 to 20. Without a level gained, only the last kind plays, from the old experience.
Task<> SkillXPUI::Fill()
{
    int from = start.experience;
    for (int level = start.level; level < target.level; from = 0)
    {
        co_await FillSegment(from, target.xp_to_next_level);
        ShowLevel(++level);
    }
    if (from < target.experience)
        co_await FillSegment(from, target.experience);
    // Sets the end state even when no segment ran, and holds it at the threshold.
    ShowXP(std::min(target.experience, target.xp_to_next_level));
    co_await Delay(endDelay);
}

Task<> SkillXPUI::FillSegment(int from, int to)
{
    // Captures the bounds by value, as the animation outlives this call.
    return Animate(animationDurationPerLevel, [this, from, to](float progress) {
        ShowXP(RoundHalfEven(Lerp(static_cast<float>(from), static_cast<float>(to), progress)));
    });
}

void SkillXPUI::ShowLevel(int level) const
{
    levelText.SetText(fmt::format("Lv {} → Lv {}", level, target.level));
}

void SkillXPUI::ShowXP(int experience) const
{
    xpSlider.SetFill(experience, target.xp_to_next_level);
    // The old experience can exceed the threshold of the top level.
    xpLeftText.SetNumber(std::max(0LL, static_cast<long long>(target.xp_to_next_level) - experience));
}
} // namespace Vessalin
