#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
/// A member that is not set is left out, so that the backend leaves it alone.
struct UserProfileUpdateRequest
{
    std::optional<std::string> picture;
    std::optional<std::string> introduction;
    std::optional<std::string> brigade_id;

    void Fields(auto& map)
    {
        if (picture)
            map("picture", picture);
        if (introduction)
            map("introduction", introduction);
        if (brigade_id)
            map("brigade_id", brigade_id);
    }
};

struct FriendlyBattleRequest
{
    std::string ally_id;
    std::string brigade_id;
    RECORD_FIELDS(ally_id, brigade_id)
};

struct FriendlyBattle
{
    std::string id;
    RECORD_FIELDS(id)
};
} // namespace Vessalin
