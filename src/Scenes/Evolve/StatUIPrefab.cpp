/*
 * Animates one stat row: the value counts up to its target, then the bonus figure counts up from
 * zero beside it.
 */
#include "Scenes/Evolve/StatUIPrefab.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(StatUIPrefab);

int StatUIPrefab::BonusFigure(int targetValue, int bonusPercent)
{
    // Converting before the division matters, as 5 / 100 in integers would be 0. For 10 percent of
    // 234 the product is 23.4, shown as 23.
    return RoundHalfEven(static_cast<float>(bonusPercent) / 100 * static_cast<float>(targetValue));
}

void StatUIPrefab::Setup(const std::string& statName, int value) const
{
    Self().Set("name", statName);
    statText.SetNumber(value);
}

Task<> StatUIPrefab::Animate(int startValue, int targetValue, int bonusPercent)
{
    statadditionText.SetText("");
    co_await Count(statText, "", startValue, targetValue);
    co_await Count(statadditionText, "+", 0, BonusFigure(targetValue, bonusPercent));
    co_await Delay(endDelay);
}

Task<> StatUIPrefab::Count(Label text, std::string prefix, int from, int to)
{
    // Qualified because the member Animate would otherwise hide the free function.
    co_await Vessalin::Animate(animationDuration, [&](float progress) {
        text.SetText(prefix +
                     std::to_string(RoundHalfEven(Lerp(static_cast<float>(from), static_cast<float>(to), progress))));
    });
    // Ends on the exact target, whatever the last animated step rounded to.
    text.SetText(prefix + std::to_string(to));
}
} // namespace Vessalin
