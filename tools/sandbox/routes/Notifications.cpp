// Every account has its own copy of a broadcast, and so its own read mark.

#include "sandbox/content/Content.h"
#include "sandbox/model/Accounts.h"
#include "sandbox/model/Deliveries.h"
#include "sandbox/model/Hooks.h"

#include <algorithm>

namespace Sandbox
{
namespace
{
constexpr int UsualPageSize = 50;

constexpr auto Welcome = R"(## The road is open
Gather your **familiars**, form a brigade and set out. A few things are worth knowing:

- Energy and morale return while you rest.
- Gifts wait in the *wagon* until you claim them.
- Allies will meet you in friendly battles, at no cost.

---
Ready? [Begin your first campaign](action:0).)";

constexpr auto Fair = R"(# The Lantern Fair
For seven nights the lanterns burn along the river, and **all travellers** are welcome.

## How to take part
1. Form a brigade of five.
2. Win battles to earn *embers*.
3. Trade your embers at the stalls.

## Prizes
- **Pact Tickets** for all who fight
- A **Royal Pact Ticket** for the best hundred

---
[Go to the fair](action:0) or [browse the stalls](action:1).)";

constexpr auto Upkeep = R"(The roads will be closed for **one hour** at dawn while the bridges are mended.

Campaigns under way are kept, and nothing in your wagon will spoil.)";

Reply Templates(Call& call)
{
    call.AccountId();
    auto templates = Json::array();
    for (const std::string type : {"ALLY_INVITE", "ALLY_ACCEPT", "ALLY_DECLINE", "REFERRAL_REWARD", "GIFT", "BROADCAST",
                                   "MESSAGE", "TOURNAMENT_REWARD", "BAZAAR_ACCEPT", "BAZAAR_EXPIRE"})
        templates.push_back(
            {{"id", type}, {"type", type}, {"title", ""}, {"body", ""}, {"is_broadcast", type == "BROADCAST"}});
    return templates;
}

/// The newest first.
Reply Page(Call& call)
{
    auto rows = call.world.Where("notifications", "user_id", call.AccountId());
    std::ranges::reverse(rows);
    const auto within = [&](int count) { return std::clamp<std::ptrdiff_t>(count, 0, std::ssize(rows)); };
    rows.erase(rows.begin(), rows.begin() + within(call.QueryInt("offset", 0)));
    rows.resize(within(call.QueryInt("limit", UsualPageSize)));
    return ToArray(rows);
}

Reply MarkRead(Call& call)
{
    call.world.OwnedRow("notifications", call.body.at("notification_id"), "Notification", call.AccountId())
        .update({{"is_read", true}, {"read_at", IsoTime(call.world.Now())}});
    return Reply::Success("Marked as read");
}

void FillInbox(World& world, const std::string& accountId, bool rich)
{
    const auto broadcast = [&](const char* title, const char* body, const std::vector<Json>& actions) {
        Deliveries::Notify(world, accountId, "BROADCAST", title, body, {{"category", "news"}, {"actions", actions}});
    };
    broadcast("Welcome to Vessalin", Welcome, {{{"type", "OPEN_CAMPAIGN"}, {"campaign_id", "first-road"}}});
    broadcast("Bridge repairs at dawn", Upkeep, {});
    broadcast(
        "A festival by the river", Fair,
        {{{"type", "OPEN_EVENT"}, {"event_id", "lantern-fair"}}, {{"type", "OPEN_SHOP"}, {"shop_id", "fair-stalls"}}});
    if (!rich)
        return;

    const auto others = Accounts::Others(world);
    Deliveries::Notify(world, accountId, "TOURNAMENT_REWARD", "Tournament", "The season is over. Well fought!");
    Deliveries::Notify(world, accountId, "GIFT", "Gift", "Sent you two Trail Tonics.",
                       {{"sender_id", others.at(1)}, {"item_id", Content::Item("Trail Tonic").at("id")}, {"count", 2}});
    Deliveries::Notify(world, accountId, "MESSAGE", "Message",
                       "A fine brigade you have there. Shall we see how it stands up to mine?",
                       {{"sender_id", others.at(4)}});
}

void AddNotificationRoutes(Routes& routes)
{
    routes.Get("/social/notifications/templates", Templates);
    routes.Get("/social/notifications", Page);
    routes.Post("/social/notifications/read", MarkRead);
}
} // namespace

SANDBOX_ROUTES(AddNotificationRoutes);
SANDBOX_HOOK(AccountCreated, FillInbox);
} // namespace Sandbox
