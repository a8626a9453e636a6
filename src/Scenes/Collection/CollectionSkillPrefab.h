#pragma once

#include "DataManager/Models/SkillData.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// A skill of a character type.
class CollectionSkillPrefab : public SceneObject
{
public:
    void Setup(const SkillData& skillData) const;

private:
    Label skillNameText = Bind("skillNameText");
    Label skillDescText = Bind("skillDescText");
    Label skillChanceText = Bind("skillChanceText");
};
} // namespace Vessalin
