/*
 * Keeps tables, counters and the clock's offset side by side in one JSON document, so whoever
 * saves or restores it carries them all along. Row, Where and Insert reach their rows through
 * Table, and OwnedRow adds a check to Row. Ids and dice both draw on Count, so the same calls on
 * the same document give the same results.
 */
#include "sandbox/World.h"

#include <fmt/chrono.h>

#include <ctime>
#include <random>

namespace Sandbox
{
namespace
{
std::int64_t Count(Json& document, const char* counter, std::int64_t step = 1)
{
    // A missing counter counts as 0, and the new value is returned, so the first id is numbered 1.
    return document[counter] = document.value(counter, std::int64_t{0}) + step;
}
} // namespace

Json& World::Table(const std::string& name)
{
    // An existing table is left as it is, since emplace adds the empty object only under a new
    // key.
    return document.emplace(name, Json::object()).first.value();
}

Json& World::Row(const std::string& table, const std::string& id, const std::string& what)
{
    auto& rows = Table(table);
    if (!rows.contains(id))
        throw Refusal(what + " not found", 404);
    return rows[id];
}

Json& World::OwnedRow(const std::string& table, const std::string& id, const std::string& what,
                      const std::string& accountId, const std::string& ownerKey)
{
    auto& row = Row(table, id, what);
    // Another account's row gets the same answer as a missing one, so the reply doesn't reveal
    // that it exists.
    if (row.at(ownerKey) != accountId)
        throw Refusal(what + " not found", 404);
    return row;
}

std::vector<Json*> World::Where(const std::string& table, const std::string& key, const Json& value)
{
    std::vector<Json*> rows;
    for (auto& row : Table(table))
    {
        if (const auto cell = row.find(key); cell != row.end() && *cell == value)
            rows.push_back(&row);
    }
    return rows;
}

Json& World::Insert(const std::string& table, Json row)
{
    const auto id = NewId();
    row["id"] = id;
    return Table(table)[id] = std::move(row);
}

std::string World::NewId()
{
    // The padding makes the ids sort as text in the order of their numbers: the tenth ends in
    // 00000000000a, after 000000000009. JSON objects sort by key, and the tables' order of
    // insertion rests on this.
    return fmt::format("00000000-0000-4000-8000-{:012x}", Count(document, "last_id"));
}

std::int64_t World::Now() const
{
    return std::time(nullptr) + document.value("clock_offset", std::int64_t{0});
}

void World::AdvanceClock(std::int64_t seconds)
{
    Count(document, "clock_offset", seconds);
}

int World::Roll(int min, int max)
{
    // A new generator for each roll, seeded with the roll's number, leaves no state outside the
    // document.
    std::mt19937 chance(static_cast<unsigned>(Count(document, "rolls")));
    return std::uniform_int_distribution(min, max)(chance);
}

std::string IsoTime(std::int64_t seconds)
{
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(seconds));
}

std::int64_t ParseIsoTime(const std::string& text)
{
    std::tm time{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time))
        throw Refusal("Not a time: " + text, 422);
    // Reads the fields as UTC, where mktime would apply the machine's own time zone.
    return timegm(&time);
}

Json ToArray(const std::vector<Json*>& rows)
{
    auto array = Json::array();
    for (const Json* row : rows)
        array.push_back(*row);
    return array;
}
} // namespace Sandbox
