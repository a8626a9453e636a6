#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
/// A reward that waits to be claimed: an item stack or a character, with the other id empty.
struct WagonEntry
{
    std::string id;
    DateTime expires_at;
    std::string user_item_id;
    std::string player_character_id;
    std::string origin;
    RECORD_FIELDS(id, expires_at, user_item_id, player_character_id, origin)
};

struct Wagon
{
    std::string id;
    std::vector<WagonEntry> entries;
    RECORD_FIELDS(id, entries)
};
} // namespace Vessalin
