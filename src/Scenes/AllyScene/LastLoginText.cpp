/*
 * Words the time since a login in its largest whole unit, rounded down, so 13 days give "1 week(s)
 * ago".
 */
#include "Scenes/AllyScene/LastLoginText.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace Vessalin
{
std::string GetLastLoginText(std::optional<DateTime> lastLogin, DateTime now)
{
    using namespace std::chrono;
    const milliseconds age(now.UnixMilliseconds() - (lastLogin ? lastLogin->AssumeUtc() : now).UnixMilliseconds());
    // The largest unit is tried first, since 8 days would also pass the tests for days and hours.
    if (age >= weeks(1))
        return fmt::format("{} week(s) ago", floor<weeks>(age).count());
    if (age >= days(1))
        return fmt::format("{} day(s) ago", floor<days>(age).count());
    if (age >= hours(1))
        return fmt::format("{} hour(s) ago", floor<hours>(age).count());
    // Raises 20 seconds, or a login ahead of now, to 1.
    return fmt::format("{} min(s) ago", std::max(minutes(1), floor<minutes>(age)).count());
}
} // namespace Vessalin
