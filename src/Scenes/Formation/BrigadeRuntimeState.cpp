/*
 * Indexes a brigade's assignments by slot id, so that a view can walk the slots and ask who stands
 * in each. The constructor throws on ids it cannot index, and TryBuild turns that into a logged
 * error and an empty result.
 */
#include "Scenes/Formation/BrigadeRuntimeState.h"

#include "Engine/Log.h"

#include <stdexcept>

namespace Vessalin
{
BrigadeRuntimeState::BrigadeRuntimeState(const Brigade& brigade) : slots(brigade.Slots())
{
    for (const auto& assignment : brigade.assignments)
    {
        if (!assignment.slot)
            continue;
        const auto& slotId = assignment.slot->id;
        // Rejects an empty id as well as a repeated one: with slots a, b, a the third emplace
        // finds its key taken and returns false.
        if (slotId.empty() || !assignmentsBySlot.emplace(slotId, assignment).second)
            throw std::invalid_argument("Brigade " + brigade.id + ": the slot id '" + slotId + "' is not unique");
    }
}

std::optional<BrigadeRuntimeState> BrigadeRuntimeState::TryBuild(const Brigade& brigade)
{
    try
    {
        return BrigadeRuntimeState(brigade);
    }
    catch (const std::invalid_argument& error)
    {
        Log::Error("BrigadeRuntimeState: {}", error.what());
        return std::nullopt;
    }
}

std::optional<BrigadeAssignment> BrigadeRuntimeState::GetAssignment(const FormationSlot& slot) const
{
    const auto found = assignmentsBySlot.find(slot.id);
    return found == assignmentsBySlot.end() ? std::nullopt : std::optional(found->second);
}
} // namespace Vessalin
