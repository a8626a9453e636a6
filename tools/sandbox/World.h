#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Sandbox
{
using Json = nlohmann::json;

/// Ends a request with a 4xx status and a `detail`, and undoes whatever the request has changed.
struct Refusal : std::runtime_error
{
    explicit Refusal(const std::string& detail, int status = 400) : std::runtime_error(detail), status(status) {}

    int status;
};

/// All that the backend remembers: one JSON document of tables, each an object of rows by id.
class World
{
public:
    /// Empty until first used. A reference to a table or a row holds until that row is erased.
    Json& Table(const std::string& name);
    /// Refuses with 404 and "<what> not found" when there is no such row.
    Json& Row(const std::string& table, const std::string& id, const std::string& what);
    /// The same, and also when the row is not that account's.
    Json& OwnedRow(const std::string& table, const std::string& id, const std::string& what,
                   const std::string& accountId, const std::string& ownerKey = "user_id");
    /// The rows that have that value under that key.
    std::vector<Json*> Where(const std::string& table, const std::string& key, const Json& value);
    /// Stores the row under a new "id". A table iterates in the order of insertion.
    Json& Insert(const std::string& table, Json row);
    /// Shaped like a UUID, and ascending.
    std::string NewId();

    /// Seconds since 1970 on the backend's clock, which tests may move ahead.
    std::int64_t Now() const;
    void AdvanceClock(std::int64_t seconds);
    /// Repeatable: from `min` to `max`, both included.
    int Roll(int min, int max);

    Json document = Json::object();
};

/// Such as "2026-01-31T12:00:00Z".
std::string IsoTime(std::int64_t seconds);
std::int64_t ParseIsoTime(const std::string& text);
Json ToArray(const std::vector<Json*>& rows);
} // namespace Sandbox
