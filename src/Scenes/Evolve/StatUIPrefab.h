#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// One stat of the evolution's result.
class StatUIPrefab : public SceneObject
{
public:
    /// For show only; it changes no value.
    static int BonusFigure(int targetValue, int bonusPercent);

    void Setup(const std::string& statName, int value) const;
    /// Counts to the target, and then up to the bonus figure.
    Task<> Animate(int startValue, int targetValue, int bonusPercent);

private:
    Task<> Count(Label text, std::string prefix, int from, int to);

    Label statText = Bind("statText");
    Label statadditionText = Bind("statadditionText");
    float animationDuration = Setting("animationDuration", 3.0F);
    float endDelay = Setting("endDelay", 0.3F);
};
} // namespace Vessalin
