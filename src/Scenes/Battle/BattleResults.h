#pragma once

#include "Engine/Task.h"
#include "Scenes/Formation/BrigadeView.h"

namespace Vessalin
{
/// Brings the cached characters in line with a battle that has been played on the player's side.
namespace BattleResults
{
/// Keeps the wounds for the campaign's next battle.
void WriteBackHP(const BrigadeView::SlotViews& views);
/// Gives every character the whole experience, and presents those that level up one by one.
Task<> HandleCharacterLeveling(std::vector<BrigadeRenderSlot> slots, int experience);
} // namespace BattleResults
} // namespace Vessalin
