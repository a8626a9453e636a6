#pragma once

#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
struct LearnSkillRequest
{
    std::string hero_id;
    std::string familiar_id;
    std::optional<std::string> forget_skill_id;
    RECORD_FIELDS(hero_id, familiar_id, forget_skill_id)
};

/// The hero as spawn, the one seed whose skill it learns, and perhaps a skill to forget.
struct AddSkillsSelectionState : RitualSelection
{
    LearnSkillRequest ToRequest() const { return {spawn.Id(), Seed().Id(), forgottenSkillId}; }

    bool IsValid() const override { return spawn && Seed(); }
    int Cost() const override;
    ConfirmationTerms Terms(int gold) const override;

    std::optional<std::string> forgottenSkillId;
};
} // namespace Vessalin
