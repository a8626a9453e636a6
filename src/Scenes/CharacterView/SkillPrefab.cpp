/*
 * Shows one skill: level and experience come from the player's own record, while name, description
 * and chance come from the static data found by the skill's id.
 */
#include "Scenes/CharacterView/SkillPrefab.h"

#include "DataManager/StaticDataManager.h"
#include "Engine/Strings.h"
#include "Scenes/CharacterView/Experience.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(SkillPrefab);

void SkillPrefab::Setup(const PlayerSkill& skill)
{
    levelText.SetText(fmt::format("Lv {}", skill.level));
    ShowExperience(skill, xpSlider, xpleftText);

    const auto data = StaticDataManager::Instance()->Skills().Get(skill.skillData_id);
    // Level and experience are already written, so a skill without data still shows those two.
    if (!data)
    {
        Log::Error("SkillPrefab.Setup: missing SkillData for skillData_id '{}'", skill.skillData_id);
        return;
    }
    skillNameText.SetText(data->skill_name);
    skillDescText.SetText(data->description);
    procText.SetText(Strings::FormatFloat(data->CalculateChanceAtLevel(skill.level) * 100) + "%");
}
} // namespace Vessalin
