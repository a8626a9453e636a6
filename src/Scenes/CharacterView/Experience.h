#pragma once

#include "Engine/Controls.h"

namespace Vessalin
{
/// Shows how far a character or a skill has come in its level, and how much experience is still missing.
template <class Learner>
void ShowExperience(const Learner& learner, const Slider& bar, const Label& missingText)
{
    bar.SetFill(learner.experience, learner.xp_to_next_level);
    missingText.SetNumber(static_cast<long long>(learner.xp_to_next_level) - learner.experience);
}
} // namespace Vessalin
