/*
 * Works out how many pulls an account can afford and takes the payment for them. A free pull is
 * available while the day stored for account and pact differs from today, so nothing has to be
 * reset at midnight.
 */
#include "sandbox/model/Pacts.h"

#include "sandbox/model/Items.h"

namespace Sandbox::Pacts
{
namespace
{
constexpr int SecondsPerDay = 24 * 60 * 60;

int FreePulls(World& world, const std::string& accountId, const Pact& pact)
{
    return pact.freeOnceADay && world.Table("free_pulls").value(accountId + pact.id, 0) != world.Now() / SecondsPerDay
               ? 1
               : 0;
}
} // namespace

const Pact& Get(const std::string& pactId)
{
    for (const auto& pact : All)
        if (pact.id == pactId)
            return pact;
    throw Refusal("Pact not found", 404);
}

int PullsLeft(World& world, const std::string& accountId, const Pact& pact)
{
    // Left-over tickets do not count: 13 medals at 5 a pull give 2 pulls.
    return FreePulls(world, accountId, pact) + Items::Count(world, accountId, pact.ticket) / pact.ticketsPerPull;
}

void Pay(World& world, const std::string& accountId, const Pact& pact, int pulls)
{
    if (const int paid = pulls - FreePulls(world, accountId, pact); paid > 0)
        Items::Spend(world, accountId, pact.ticket, paid * pact.ticketsPerPull);
    // Recorded after the tickets are spent, so a refused payment does not use up the free pull.
    world.Table("free_pulls")[accountId + pact.id] = world.Now() / SecondsPerDay;
}
} // namespace Sandbox::Pacts
