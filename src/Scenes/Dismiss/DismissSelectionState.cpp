/*
 * Derives the total worth, the request body and the confirmation terms from the chosen seeds.
 */
#include "Scenes/Dismiss/DismissSelectionState.h"

#include "Engine/Math.h"

namespace Vessalin
{
int DismissSelectionState::Worth() const
{
    // Summed in a wider type, so that many seeds cannot overflow an int before Saturate narrows
    // the total.
    long long worth = 0;
    for (const auto& seed : seeds)
        worth += seed.data->worth;
    return Saturate(worth);
}

std::vector<DismissedCharacter> DismissSelectionState::ToRequest() const
{
    std::vector<DismissedCharacter> request;
    request.reserve(seeds.size());
    for (const auto& seed : seeds)
        request.push_back({seed.Id()});
    return request;
}

ConfirmationTerms DismissSelectionState::Terms(int) const
{
    // The player's gold is ignored because dismissing costs none.
    return {.message = "Dismiss this familiar?", .worth = Worth(), .allowed = Worth() > 0};
}
} // namespace Vessalin
