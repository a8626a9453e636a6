#pragma once

#include "DataManager/Models/Enums.h"
#include "DataManager/Models/PlayerCharacter.h"

#include <set>

namespace Vessalin
{
/// A unit's state as far as the replay has played.
struct BattleCharacter
{
    bool IsAlive() const { return !IsDead && CurrentHP > 0; }

    Ptr<const PlayerCharacter> Character;
    int CurrentHP = 0;
    /// Only a death sets this; damage alone does not, even at 0 HP.
    bool IsDead = false;
    std::set<AfflictionType> Afflictions;
};
} // namespace Vessalin
