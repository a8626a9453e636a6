// What tests may do to a player's belongings. The client learns of it with its next sync.

#include "sandbox/model/Accounts.h"
#include "sandbox/model/Characters.h"
#include "sandbox/model/Items.h"
#include "sandbox/model/Stats.h"

namespace Sandbox
{
namespace
{
Reply GrantCharacters(Call& call)
{
    // The types are dealt in turn: with three types and a count of 5, the familiars are of types
    // 0, 1, 2, 0, 1. A "type" in the body replaces the whole list.
    const auto accountId = Accounts::Controlled(call);
    const int count = call.body.value("count", 1);
    const auto types =
        call.body.contains("type") ? std::vector{call.body["type"].get<std::string>()} : Content::Familiars();
    auto granted = Json::array();
    for (int at = 0; at < count; ++at)
        granted.push_back(
            Characters::Grant(call.world, accountId, types[at % types.size()], call.body.value("level", 1)));

    // Counted after the grants. Capacity is only raised here, up to the number owned, and a larger
    // one stays.
    const int owned = static_cast<int>(Characters::AllOf(call.world, accountId).size());
    if (owned > Stats::Get(call.world, accountId, Stats::Capacity).at("max_value"))
        Stats::SetCapacity(call.world, accountId, owned);
    return granted;
}

Reply SetStat(Call& call)
{
    const auto accountId = Accounts::Controlled(call);
    const std::string name = call.body.at("name");
    const int value = call.body.at("value");
    auto& stat = Stats::Get(call.world, accountId, name);
    // The new time makes regeneration start a full period from now. Only for capacity does the
    // maximum follow the value; SetCapacity writes to the same row, so the reply shows both.
    stat.update({{"value", value}, {"last_updated", IsoTime(call.world.Now())}});
    if (name == Stats::Capacity)
        Stats::SetCapacity(call.world, accountId, value);
    return stat;
}

Reply SetItem(Call& call)
{
    const auto accountId = Accounts::Controlled(call);
    const std::string type = call.body.at("type");
    // The body's count is the total wanted, not an addition. With 7 held, a count of 10 grants 3
    // and a count of 4 spends 3.
    const int more = call.body.at("count").get<int>() - Items::Count(call.world, accountId, type);
    if (more > 0)
        Items::Grant(call.world, accountId, type, more);
    else
        Items::Spend(call.world, accountId, type, -more);
    return {};
}

void AddAccountControlRoutes(Routes& routes)
{
    routes.Post("/control/grant-characters", GrantCharacters);
    routes.Post("/control/set-stat", SetStat);
    routes.Post("/control/set-item", SetItem);
}
} // namespace

SANDBOX_ROUTES(AddAccountControlRoutes);
} // namespace Sandbox
