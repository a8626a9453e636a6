/*
 * Shows a skill's name and hides it on a timer, without making the caller wait.
 */
#include "Scenes/Battle/Banners/SkillBanner.h"

#include "Scenes/Battle/Replay/BattleTiming.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(SkillBanner);

void SkillBanner::Show(const std::string& skillName, int duration)
{
    skillNameText.SetText(skillName);
    Self().Show();
    // One routine serves all calls, so that an earlier wait does not hide a newer name.
    timer.Start([this, duration] { return HideAfter(duration); });
}

Task<> SkillBanner::HideAfter(int duration)
{
    co_await Delay(BattleTiming::Seconds(duration));
    Hide();
}
} // namespace Vessalin
