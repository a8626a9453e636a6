/*
 * Finds the assignment, then the formation slot paired with its own, then whoever holds that slot,
 * and changes the assignments only after the lookups that can fail.
 */
#include "DataManager/Models/Brigade.h"

#include <algorithm>

namespace Vessalin
{
bool Brigade::SwapAssignmentWithPair(const std::string& assignmentId)
{
    const auto moving = std::ranges::find(assignments, assignmentId, &BrigadeAssignment::id);
    if (moving == assignments.end() || !moving->slot)
        return false;
    const auto pair = std::ranges::find_if(Slots(), [&](const auto& slot) { return slot.IsPairedWith(*moving->slot); });
    if (pair == Slots().end())
        return false;

    // Matched by id, as each assignment holds its own slot object and not a reference into the
    // formation.
    const auto other = std::ranges::find_if(
        assignments, [&](const auto& placed) { return placed.slot && placed.slot->id == pair->id; });
    if (other == assignments.end())
        moving->slot = *pair;
    else
        std::swap(moving->slot, other->slot);
    return true;
}
} // namespace Vessalin
