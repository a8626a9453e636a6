/*
 * Holds the colours that the tiles use for tints, flashes, emblems and floating texts, as
 * compile-time constants with red, green and blue between 0 and 1.
 */
#pragma once

#include "Engine/Math.h"

/// The colours of a battle's tints and floating texts.
namespace Vessalin::BattlePalette
{
constexpr Color White{1, 1, 1};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Cyan{0, 1, 1};
constexpr Color Magenta{1, 0, 1};
constexpr Color Yellow{1, 0.92156863F, 0.015686275F};
constexpr Color Grey{0.5F, 0.5F, 0.5F};
constexpr Color Purple{0.7F, 0.2F, 1};
constexpr Color DarkRed{0.55F, 0, 0};
constexpr Color Gold{1, 0.84F, 0.25F};
// PlayHit flashes the portrait in this lighter red, while the damage number uses Red.
constexpr Color HitRed{1, 0.35F, 0.35F};
constexpr Color HealGreen{0.35F, 1, 0.35F};
constexpr Color MissGrey{0.8F, 0.8F, 0.8F};
constexpr Color FocusViolet{0.7F, 0.45F, 1};
constexpr Color FrostBlue{0.5F, 0.8F, 1};
constexpr Color BurnOrange{1, 0.2F, 0.05F};
constexpr Color PhysicalWardBlue{0.8F, 0.8F, 1};
constexpr Color MagicalWardAqua{0.7F, 1, 1};
} // namespace Vessalin::BattlePalette
