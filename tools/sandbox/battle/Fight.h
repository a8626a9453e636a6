#pragma once

#include "sandbox/battle/Field.h"

#include <optional>

namespace Sandbox
{
struct FightRules
{
    /// All hit twice as hard from the first round, not only once the fight drags on.
    bool allOut = false;
    /// Rigs the fight for that side: it is never felled, and its blows always tell.
    std::optional<bool> playerWins;
};

/// Lets the sides fight by their stats and skills, on the world's dice, until one has fallen or time is up.
void Fight(World& world, Field& field, const FightRules& rules);
} // namespace Sandbox
