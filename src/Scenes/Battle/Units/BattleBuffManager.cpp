/*
 * Builds a picture's name from a stat and the sign of its amount, or from the kind of ward, and
 * returns that sprite.
 */
#include "Scenes/Battle/Units/BattleBuffManager.h"

namespace Vessalin
{
Sprite BattleBuffManager::GetBuffSprite(StatType statType, int amount)
{
    const auto name = (amount > 0 ? "Battle/Raised/" : "Battle/Lowered/") + ToString(statType);
    return Sprite::Exists(name) ? Sprite::Named(name) : Sprite();
}

Sprite BattleBuffManager::GetWardSprite(bool isPhysical)
{
    return Sprite::Named(isPhysical ? "Battle/Ward/Physical" : "Battle/Ward/Magic");
}
} // namespace Vessalin
