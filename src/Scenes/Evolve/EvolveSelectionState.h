/*
 * Holds the choice for an evolution and prices it by the spawn's rarity.
 */
#pragma once

#include "Scenes/Helpers/ActionGoldCost.h"
#include "Scenes/Helpers/RitualSelection.h"

#include "Engine/Math.h"

namespace Vessalin
{
/// The spawn and one seed of its line.
struct EvolveSelectionState : RitualSelection
{
    bool IsValid() const override { return spawn && Seed(); }

    int Cost() const override
    {
        // Widened before multiplying to avoid int overflow. An incomplete choice costs 0, and
        // spawn data is not read without a spawn.
        return IsValid() ? Saturate(static_cast<long long>(spawn.data->rarity) * ActionGoldCost::Evolve) : 0;
    }

    ConfirmationTerms Terms(int gold) const override { return PaidTerms("Do you want to evolve?", gold); }
};
} // namespace Vessalin
