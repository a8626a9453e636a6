/*
 * Works out from the last update how long a stat takes to fill up.
 */
#include "Scenes/Home/RegenText.h"

#include <fmt/core.h>

#include <cmath>

namespace Vessalin
{
std::string GetRegenText(const UserStat& stat, DateTime now)
{
    if (stat.value >= stat.max_value)
        return "Full recover [00:00]";
    if (stat.regen_rate <= 0)
        return "";

    // With a rate of 10 minutes a point, 3 of 5 points and 4 minutes gone, toNext is 6 and missing
    // is 1, which gives 16 minutes, [00:16].
    const double rate = stat.regen_rate;
    const double partial = std::fmod(now.SecondsSince(stat.last_updated) / 60, rate);
    const double toNext = partial > 0 ? rate - partial : 0;
    const double missing = static_cast<double>(stat.max_value) - stat.value - 1;
    const double minutes = std::floor(toNext + missing * rate);
    return fmt::format("Full recover in [{:02.0f}:{:02.0f}]", std::floor(minutes / 60), std::fmod(minutes, 60));
}
} // namespace Vessalin
