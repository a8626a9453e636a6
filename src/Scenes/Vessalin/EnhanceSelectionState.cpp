/*
 * Holds the rules of the selection: which seeds may join, what they are worth, what they cost and
 * how they are sent. The totals are worked out from `seeds` on each call, so they cannot lag
 * behind a change.
 */
#include "Scenes/Vessalin/EnhanceSelectionState.h"

#include "Engine/Log.h"
#include "Scenes/Helpers/ActionGoldCost.h"

namespace Vessalin
{
namespace
{
constexpr int ShadeXP = 100;
constexpr int SanguineShadeXP = 300;
constexpr int SameTypeFactor = 5;

// The three highest listed rarities count the same. A rarity without a case is logged and adds
// nothing.
int XPOf(Rarity rarity)
{
    switch (rarity)
    {
    case Rarity::Common:
        return 9;
    case Rarity::Uncommon:
        return 45;
    case Rarity::Rare:
        return 90;
    case Rarity::Epic:
    case Rarity::Legendary:
    case Rarity::Mythic:
        return 1000;
    default:
        Log::Error("Unknown rarity {}", ToString(rarity));
        return 0;
    }
}
} // namespace

bool EnhanceSelectionState::AddSeed(const Candidate& candidate)
{
    if (!spawn || seeds.size() >= MAX_SEEDS || candidate == spawn || IsSeed(candidate))
        return false;
    seeds.push_back(candidate);
    return true;
}

// Shades go by their exact name and earn a flat amount, whatever their type or rarity. Other seeds
// go by rarity: a Rare one gives 90, or 90 * 5 = 450 when it is of the spawn's type.
int EnhanceSelectionState::CalculateXP(const Candidate& seed) const
{
    if (seed.data->name == "Shade")
        return ShadeXP;
    if (seed.data->name == "Sanguine Shade")
        return SanguineShadeXP;
    return XPOf(seed.data->rarity) * (spawn && spawn.data->id == seed.data->id ? SameTypeFactor : 1);
}

int EnhanceSelectionState::TotalXP() const
{
    int total = 0;
    for (const auto& seed : seeds)
        total += CalculateXP(seed);
    return total;
}

EnhanceRequest EnhanceSelectionState::ToRequest() const
{
    EnhanceRequest request{.base_character_id = spawn.Id()};
    for (const auto& seed : seeds)
        request.seed_character_ids.push_back(seed.Id());
    return request;
}

int EnhanceSelectionState::Cost() const
{
    return static_cast<int>(seeds.size()) * ActionGoldCost::Vessalin;
}
} // namespace Vessalin
