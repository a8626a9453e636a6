#pragma once

#include "DataManager/Models/PlayerCharacter.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// One learned skill, as the character card shows it.
class SkillPrefab : public SceneObject
{
public:
    void Setup(const PlayerSkill& skill);

private:
    Label skillNameText = Bind("skillNameText");
    Label skillDescText = Bind("skillDescText");
    Label levelText = Bind("skillLevelText");
    Slider xpSlider = Bind("skillXpSlider");
    Label xpleftText = Bind("skillXpLeftText");
    Label procText = Bind("procText");
};
} // namespace Vessalin
