/*
 * Holds a ritual's chosen spawn and its seeds, in the order they were added; the methods here add
 * no seed twice.
 */
#include "Scenes/Helpers/RitualSelection.h"

#include <algorithm>

namespace Vessalin
{
void RitualSelection::SetSpawn(Candidate candidate)
{
    spawn = std::move(candidate);
    // Seeds are tied to the spawn they were picked for, so setting a spawn, even an empty one,
    // drops them.
    seeds.clear();
}

void RitualSelection::RemoveSeed(const Candidate& candidate)
{
    if (const auto seed = std::ranges::find(seeds, candidate); seed != seeds.end())
        seeds.erase(seed);
}

bool RitualSelection::AddSeed(const Candidate& candidate)
{
    if (IsSeed(candidate))
        return false;
    seeds.push_back(candidate);
    return true;
}

void RitualSelection::ToggleSeed(const Candidate& candidate)
{
    if (IsSeed(candidate))
        RemoveSeed(candidate);
    else
        AddSeed(candidate);
}

void RitualSelection::ToggleOnlySeed(const Candidate& candidate)
{
    // Keeps one seed at most: with A chosen, toggling B leaves only B, and toggling B again leaves
    // none.
    seeds = IsSeed(candidate) ? std::vector<Candidate>() : std::vector{candidate};
}

bool RitualSelection::IsSeed(const Candidate& candidate) const
{
    return std::ranges::find(seeds, candidate) != seeds.end();
}

Candidate RitualSelection::Seed(std::size_t position) const
{
    // A position past the last seed yields an empty candidate instead of failing.
    return position < seeds.size() ? seeds[position] : Candidate();
}

ConfirmationTerms RitualSelection::PaidTerms(std::string message, int gold) const
{
    // Gold equal to the cost suffices: a cost of 3000 is allowed at 3000 and refused at 2999.
    return {.message = std::move(message), .cost = std::to_string(Cost()), .allowed = gold >= Cost()};
}
} // namespace Vessalin
