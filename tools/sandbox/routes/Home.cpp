#include "sandbox/Routes.h"
#include "sandbox/model/Pacts.h"

#include <algorithm>

namespace Sandbox
{
namespace
{
/// How many of the account's rows in that table have not expired and suit `counts`.
template <class Predicate>
auto CountWaiting(Call& call, const std::string& table, Predicate counts)
{
    const auto accountId = call.AccountId();
    const auto now = IsoTime(call.world.Now());
    const auto& rows = call.world.Table(table);
    return std::count_if(rows.begin(), rows.end(), [&](const Json& row) {
        const auto& expiry = row.at("expires_at");
        return row.at("user_id") == accountId && (expiry.is_null() || expiry > now) && counts(row);
    });
}

Reply HomeData(Call& call)
{
    const auto unread = [&](bool broadcasts) {
        return CountWaiting(call, "notifications", [&](const Json& row) {
            return row.at("is_read") == false && (row.at("type") == "BROADCAST") == broadcasts;
        });
    };
    const auto canPull = [&](const auto& pact) { return Pacts::PullsLeft(call.world, call.AccountId(), pact) > 0; };
    return {{"wagon_count", CountWaiting(call, "wagon", [](const Json&) { return true; })},
            {"user_notification_count", unread(false)},
            {"system_notification_count", unread(true)},
            {"pact_count", std::ranges::count_if(Pacts::All, canPull)}};
}

void AddHomeRoutes(Routes& routes)
{
    routes.Get("/data/home", HomeData);
}
} // namespace

SANDBOX_ROUTES(AddHomeRoutes);
} // namespace Sandbox
