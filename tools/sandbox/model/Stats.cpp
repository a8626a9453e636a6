/*
 * Keeps each account's stats as rows of "stats" and works out regeneration on reading, not by a
 * timer. Get finds the row, brings it up to the world's present time and returns it by reference,
 * so callers write straight into the table. Spend, Restore and SetCapacity go through Get and so
 * start from the current value.
 */
#include "sandbox/model/Stats.h"

#include <array>

namespace Sandbox::Stats
{
namespace
{
struct Start
{
    const char* name;
    int maximum;
    int minutesPerPoint;
};

// Energy fills from empty in 30 * 3 = 90 minutes, morale in 100. A rate of 0 makes Regenerate
// return at once.
constexpr std::array<Start, 3> Starts{{{Energy, 30, 3}, {Morale, 10, 10}, {Capacity, 50, 0}}};

void Regenerate(Json& stat, std::int64_t now)
{
    // Minutes become seconds here. A full or overfull stat returns before the clamp, whose upper
    // bound must not be negative.
    const std::int64_t period = stat.at("regen_rate").get<std::int64_t>() * 60;
    const std::int64_t missing = stat.at("max_value").get<int>() - stat.at("value").get<int>();
    if (period <= 0 || missing <= 0)
        return;
    const auto since = ParseIsoTime(stat.at("last_updated"));
    const auto points = std::clamp<std::int64_t>((now - since) / period, 0, missing);
    // Only whole periods are booked. Energy last updated 10 minutes ago gains 600 / 180 = 3 points
    // and its time moves on by 540 seconds, so the other 60 count towards the next point.
    stat["value"] = stat.at("value").get<int>() + points;
    stat["last_updated"] = IsoTime(since + points * period);
}
} // namespace

void Open(World& world, const std::string& accountId)
{
    for (const auto& start : Starts)
        world.Insert("stats", {{"user_id", accountId},
                               {"name", start.name},
                               {"value", start.maximum},
                               {"max_value", start.maximum},
                               {"regen_rate", start.minutesPerPoint},
                               {"last_updated", IsoTime(world.Now())}});
}

Json& Get(World& world, const std::string& accountId, const std::string& name)
{
    for (Json* stat : world.Where("stats", "user_id", accountId))
    {
        if (stat->at("name") != name)
            continue;
        Regenerate(*stat, world.Now());
        return *stat;
    }
    throw Refusal("Stat not found", 404);
}

void Spend(World& world, const std::string& accountId, const std::string& name, int amount)
{
    auto& stat = Get(world, accountId, name);
    const int value = stat.at("value");
    if (value < amount)
        throw Refusal(name == Energy ? "Not enough energy" : "Not enough morale");
    // Time spent full earns nothing.
    if (value >= stat.at("max_value"))
        stat["last_updated"] = IsoTime(world.Now());
    stat["value"] = value - amount;
}

void Restore(World& world, const std::string& accountId, const std::string& name, int amount)
{
    auto& stat = Get(world, accountId, name);
    // The time stays as it was, so a point already under way is not lost.
    stat["value"] = std::min(stat.at("value").get<int>() + amount, stat.at("max_value").get<int>());
}

void SetCapacity(World& world, const std::string& accountId, int capacity)
{
    Get(world, accountId, Capacity).update({{"value", capacity}, {"max_value", capacity}});
}
} // namespace Sandbox::Stats
