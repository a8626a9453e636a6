/*
 * Holds the pacts from which characters are summoned: the list, the pull count of one pact, the
 * detail with its weighted characters, and the characters that a summon yields.
 */
#pragma once

#include "DataManager/Models/PlayerCharacter.h"

namespace Vessalin
{
struct Pact
{
    std::string id;
    std::string name;
    std::string description;
    /// The item type of its ticket.
    std::string item_data_id;
    int free_daily_pulls = 0;
    DateTime created_at;
    std::optional<DateTime> end_date;
    // Unset is kept apart from a cost of 0.
    std::optional<int> cost;
    RECORD_FIELDS(id, name, description, item_data_id, free_daily_pulls, created_at, end_date, cost)
};

struct PactListResponse
{
    std::vector<Pact> pacts;
    RECORD_FIELDS(pacts)
};

struct PactPullsResponse
{
    /// The pact's.
    std::string id;
    int count = 0;
    RECORD_FIELDS(id, count)
};

struct PactCharacterEntry
{
    std::string character_data_id;
    float weight = 0;
    RECORD_FIELDS(character_data_id, weight)
};

struct PactDetailResponse : Pact
{
    int pulls = 0;
    std::vector<PactCharacterEntry> characterAssociations;

    // The inherited fields go into the same map, so the pact's own keys stand beside `pulls` and
    // are not nested under a key.
    void Fields(auto& map)
    {
        Pact::Fields(map);
        MAP_FIELDS(map, pulls, characterAssociations);
    }
};

struct SummonResponse
{
    std::vector<Ptr<PlayerCharacter>> characters;
    RECORD_FIELDS(characters)
};
} // namespace Vessalin
