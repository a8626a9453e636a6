/*
 * Fills a skill tile with level and name, and hands its skill to the controller on a click.
 */
#include "Scenes/AddSkills/SkillObjectPrefab.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(SkillObjectPrefab);

void SkillObjectPrefab::Bind(const PlayerSkill& shown, const SkillData& skillData,
                             ISkillChoosableController& controller)
{
    skill = shown;
    levelText.SetText(fmt::format("LEVEL {}/{}", skill.level, SkillData::TopLevel));
    skillNameText.SetText(skillData.skill_name);
    // The controller is captured by reference and must outlive this handler.
    button.ReplaceOnClick(this, [this, &controller] { controller.AddSkill(skill); });
    button.Show();
}
} // namespace Vessalin
