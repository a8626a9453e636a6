#pragma once

#include "DataManager/Models/Enums.h"
#include "Engine/Sprite.h"

/// The pictures of the icons that a tile carries.
namespace Vessalin::BattleBuffManager
{
/// The stat raised, or lowered for an amount of 0 or less; no picture for an unknown stat.
Sprite GetBuffSprite(StatType statType, int amount);
Sprite GetWardSprite(bool isPhysical);
} // namespace Vessalin::BattleBuffManager
