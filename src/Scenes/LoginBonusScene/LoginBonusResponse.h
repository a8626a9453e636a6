#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
NAMED_ENUM(LoginBonusState, Claimable, Claimed, Locked);

/// One day of a calendar: an amount of an item, or a character.
struct LoginBonusReward
{
    int day = 0;
    LoginBonusState state{};
    std::string item_id;
    std::string characterData_id;
    int amount = 0;
    RECORD_FIELDS(day, state, item_id, characterData_id, amount)
};

/// A calendar.
struct LoginBonusCampaign
{
    std::string id;
    std::string name;
    int total_logins = 0;
    int next_claimable_day = 0;
    std::vector<LoginBonusReward> rewards;
    RECORD_FIELDS(id, name, total_logins, next_claimable_day, rewards)
};

struct LoginBonusResponse
{
    std::vector<LoginBonusCampaign> campaigns;
    RECORD_FIELDS(campaigns)
};

struct ClaimRewardResponse
{
    std::string message;
    int day = 0;
    RECORD_FIELDS(message, day)
};
} // namespace Vessalin
