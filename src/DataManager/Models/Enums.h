/*
 * Names the rarities, stats and afflictions used by the character and skill records.
 */
#pragma once

#include "Engine/Enum.h"

namespace Vessalin
{
// Starts at 1, so a value-initialized rarity, which is 0, matches no name.
NAMED_ENUM(Rarity, Common = 1, Uncommon, Rare, Epic, Legendary, Mythic, Hero);
NAMED_ENUM(StatType, ATK, DEF, WIS, AGI, HP);
NAMED_ENUM(AfflictionType, Poison, Envenom, Paralyze, Freeze, Disable, Silence, Blind, Burn, Confuse, Sleep, Bleed,
           Death);
} // namespace Vessalin
