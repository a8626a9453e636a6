#pragma once

#include "sandbox/World.h"
#include "sandbox/content/Content.h"

/// The pacts on offer. The day on which an account used a pact's free pull is in the table "free_pulls".
namespace Sandbox::Pacts
{
struct Pact
{
    const char* id;
    const char* name;
    const char* ticket;
    int ticketsPerPull;
    bool freeOnceADay;
    Content::Rarity lowest;
    Content::Rarity highest;
};

inline constexpr std::array All{
    Pact{"wanderers-pact", "Wanderer's Pact", "Pact Ticket", 1, true, Content::Common, Content::Epic},
    Pact{"royal-pact", "Royal Pact", "Royal Pact Ticket", 1, false, Content::Rare, Content::Mythic},
    Pact{"champions-pact", "Champion's Pact", "Arena Medal", 5, false, Content::Uncommon, Content::Legendary},
};

const Pact& Get(const std::string& pactId);
int PullsLeft(World& world, const std::string& accountId, const Pact& pact);
/// The free pull pays first, and tickets for the rest.
void Pay(World& world, const std::string& accountId, const Pact& pact, int pulls);
} // namespace Sandbox::Pacts
