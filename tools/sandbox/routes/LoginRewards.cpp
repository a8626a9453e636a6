#include "sandbox/Routes.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Deliveries.h"

#include <algorithm>

namespace Sandbox
{
namespace
{
constexpr std::int64_t SecondsPerDay = std::int64_t{24} * 60 * 60;
constexpr auto Origin = "Login bonus";

/// An amount of an item, or without an item one familiar of that rarity.
struct Gift
{
    std::string item;
    int amount = 1;
    int rarity = 0;

    std::string Familiar() const { return Content::Familiars(rarity, rarity).at(0); }
};

struct Calendar
{
    std::string id;
    std::string name;
    std::vector<Gift> gifts;
};

const std::vector<Calendar>& Calendars()
{
    static const std::vector<Calendar> calendars{
        {"first-week",
         "The First Seven Dawns",
         {{Content::Gold, 2000},
          {"Trail Tonic", 3},
          {.rarity = Content::Rare},
          {"Pact Ticket", 2},
          {"War Horn", 3},
          {"Royal Pact Ticket", 1},
          {.rarity = Content::Epic}}},
        {"crystal-moon",
         "Nights of the Crystal Moon",
         {{"Crystal of Vigour", 2},
          {"Crystal of Might", 2},
          {"Crystal of Warding", 2},
          {"Crystal of Insight", 2},
          {"Crystal of Haste", 2}}},
    };
    return calendars;
}

/// Counts today as a login. Each login opens one more day of every calendar.
Json& Attendance(Call& call)
{
    const auto accountId = call.AccountId();
    auto& attendance = call.world.Table("logins")[accountId];
    if (attendance.is_null())
        attendance = {{"user_id", accountId}, {"count", 0}, {"last_day", 0}, {"claimed", Json::object()}};
    if (const auto today = call.world.Now() / SecondsPerDay; attendance.at("last_day") != today)
        attendance.update({{"count", attendance.at("count").get<int>() + 1}, {"last_day", today}});
    return attendance;
}

std::string ClaimKey(const Calendar& calendar, int day)
{
    return calendar.id + "/" + std::to_string(day);
}

std::string StateOf(const Json& attendance, const Calendar& calendar, int day)
{
    if (attendance.at("claimed").contains(ClaimKey(calendar, day)))
        return "Claimed";
    return day <= attendance.at("count") ? "Claimable" : "Locked";
}

Json Describe(const Json& attendance, const Calendar& calendar)
{
    auto rewards = Json::array();
    Json nextClaimable;
    for (int day = 1; const auto& gift : calendar.gifts)
    {
        const auto state = StateOf(attendance, calendar, day);
        if (state == "Claimable" && nextClaimable.is_null())
            nextClaimable = day;
        rewards.push_back({{"day", day++},
                           {"state", state},
                           {"item_id", gift.item.empty() ? Json() : Content::Item(gift.item).at("id")},
                           {"characterData_id", gift.item.empty() ? Json(gift.Familiar()) : Json()},
                           {"amount", gift.amount}});
    }
    return {{"id", calendar.id},
            {"name", calendar.name},
            {"total_logins", attendance.at("count")},
            {"next_claimable_day", nextClaimable},
            {"rewards", rewards}};
}

Reply List(Call& call)
{
    auto campaigns = Json::array();
    for (const auto& calendar : Calendars())
        campaigns.push_back(Describe(Attendance(call), calendar));
    return {{"campaigns", campaigns}};
}

Reply Claim(Call& call)
{
    auto& attendance = Attendance(call);
    const auto calendar = std::ranges::find(Calendars(), call.Param("id"), &Calendar::id);
    if (calendar == Calendars().end())
        throw Refusal("Calendar not found", 404);

    for (int day = 1; day <= std::ssize(calendar->gifts); ++day)
    {
        if (std::to_string(day) != call.Param("day") || StateOf(attendance, *calendar, day) != "Claimable")
            continue;
        attendance.at("claimed")[ClaimKey(*calendar, day)] = true;
        if (const auto& gift = calendar->gifts[day - 1]; gift.item.empty())
            Deliveries::SendCharacter(call.world, call.AccountId(), Characters::Grant(call.world, "", gift.Familiar()),
                                      Origin);
        else
            Deliveries::SendItem(call.world, call.AccountId(), gift.item, gift.amount, Origin);
        return {{"message", "Reward claimed"}, {"day", day}};
    }
    throw Refusal("That day cannot be claimed");
}

void AddLoginRewardRoutes(Routes& routes)
{
    routes.Get("/login-rewards/", List);
    routes.Post("/login-rewards/claim/{id}/{day}", Claim);
}
} // namespace

SANDBOX_ROUTES(AddLoginRewardRoutes);
} // namespace Sandbox
