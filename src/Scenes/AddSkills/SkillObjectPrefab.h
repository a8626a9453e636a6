/*
 * Pairs a clickable skill tile with the interface through which it reports the choice, so that
 * different screens can reuse the tile by implementing AddSkill.
 */
#pragma once

#include "DataManager/Models/PlayerCharacter.h"
#include "DataManager/Models/SkillData.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class ISkillChoosableController
{
public:
    virtual ~ISkillChoosableController() = default;

    virtual void AddSkill(const PlayerSkill& skill) = 0;
};

/// A skill of the hero or of the seed; hidden until it is bound.
class SkillObjectPrefab : public SceneObject
{
public:
    void Bind(const PlayerSkill& shown, const SkillData& skillData, ISkillChoosableController& controller);
    void SetInteractable(bool interactable) const { button.SetInteractable(interactable); }
    void SetSelected(bool selected) const { button.SetSelected(selected); }
    // Only hides the tile; GetSkill still returns the skill bound last.
    void Clear() const { button.Hide(); }
    const PlayerSkill& GetSkill() const { return skill; }

private:
    Button button = Self().As<Button>();
    // Qualified because this class's own Bind hides the inherited one.
    Label levelText = SceneObject::Bind("levelText");
    Label skillNameText = SceneObject::Bind("skillNameText");
    PlayerSkill skill;
};
} // namespace Vessalin
