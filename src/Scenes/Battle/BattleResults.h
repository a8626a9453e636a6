#pragma once

#include "Engine/Task.h"

namespace Vessalin
{
class BrigadeView;

/// Brings the cached characters in line with a battle that has been played on the player's side.
namespace BattleResults
{
/// Keeps the wounds for the campaign's next battle.
Task<> WriteBackHP(const BrigadeView& side);
/// Gives every character the whole experience, and presents those that level up one by one.
Task<> HandleCharacterLeveling(const BrigadeView& side, int experience);
} // namespace BattleResults
} // namespace Vessalin
