/*
 * Prices the learning of a skill from a seed and words its confirmation, refusing heroes below
 * level 50.
 */
#include "Scenes/AddSkills/AddSkillsSelectionState.h"

#include "Engine/Strings.h"
#include "Scenes/Helpers/ActionGoldCost.h"

namespace Vessalin
{
namespace
{
constexpr int LeastHeroLevel = 50;
} // namespace

int AddSkillsSelectionState::Cost() const
{
    // Without a seed there is nothing to pay for yet.
    return Seed() ? ActionGoldCost::AddSkill : 0;
}

ConfirmationTerms AddSkillsSelectionState::Terms(int gold) const
{
    auto terms = PaidTerms("Do you want to add this skill?", gold);
    terms.cost = Strings::Replace(Strings::GroupDigits(Cost()), ",", "'");
    if (forgottenSkillId)
        terms.message += "\nAnd forget the old one?";
    // Comes last, so that the refusal replaces the whole question, the line about forgetting
    // included.
    if (spawn.character->level < LeastHeroLevel)
    {
        terms.message = "You have to be atleast level 50 to add this skill.";
        terms.allowed = false;
    }
    return terms;
}
} // namespace Vessalin
