/*
 * Fills the labels of one skill entry from its data; each Setup overwrites what the one before it
 * wrote.
 */
#include "Scenes/Collection/CollectionSkillPrefab.h"

#include "Engine/Strings.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CollectionSkillPrefab);

void CollectionSkillPrefab::Setup(const SkillData& skillData) const
{
    skillNameText.SetText(skillData.skill_name);
    skillDescText.SetText(skillData.description);
    // Probabilities are stored as fractions, so a minimum of 0.25 is passed on as 25.
    skillChanceText.SetText(fmt::format("Skill Chance between {}% and {}%",
                                        Strings::FormatFloat(skillData.skillProbability.min * 100),
                                        Strings::FormatFloat(skillData.skillProbability.max * 100)));
}
} // namespace Vessalin
