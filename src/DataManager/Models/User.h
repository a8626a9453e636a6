#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
/// The signed-in account.
struct User
{
    std::string id;
    std::string user_id;
    /// Empty for a guest.
    std::string username;
    std::string email;
    std::string guest_id;
    RECORD_FIELDS(id, user_id, username, email, guest_id)
};

struct UserProfile
{
    std::string id;
    std::string user_id;
    std::string username;
    std::optional<DateTime> last_login_at;
    int level = 0;
    std::string brigade_id;
    /// The character type whose portrait is the profile's picture.
    std::string picture;
    std::string introduction;
    std::string invite_code;
    RECORD_FIELDS(id, user_id, username, last_login_at, level, brigade_id, picture, introduction, invite_code)
};

/// A stack of one item type.
struct UserItem
{
    std::string id;
    std::string user_id;
    std::string item_data_id;
    int count = 0;
    RECORD_FIELDS(id, user_id, item_data_id, count)
};

NAMED_ENUM(UserStatName, ENERGY, MORALE, CHARACTERCOUNT);

struct UserStat
{
    /// When the stat will be full; nothing when it is full or does not regenerate.
    std::optional<DateTime> FullAt() const
    {
        if (value >= max_value || regen_rate <= 0)
            return std::nullopt;
        return last_updated.ToUtc().AddSeconds(60.0 * regen_rate * (static_cast<double>(max_value) - value));
    }

    std::string id;
    std::string user_id;
    UserStatName name{};
    int value = 0;
    int max_value = 0;
    /// Minutes for one point.
    int regen_rate = 0;
    DateTime last_updated;
    RECORD_FIELDS(id, user_id, name, value, max_value, regen_rate, last_updated)
};
} // namespace Vessalin
