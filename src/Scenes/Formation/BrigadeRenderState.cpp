/*
 * Turns a player's formation or one side of a battle snapshot into the slots a view draws. Both
 * sources end up in the same slot type, with the fields one source lacks left at their defaults.
 */
#include "Scenes/Formation/BrigadeRenderState.h"

#include "DataManager/Models/Battle.h"

namespace Vessalin
{
BrigadeRenderSlot BrigadeRenderState::ReserveOf(const BrigadeRenderSlot& front) const
{
    // A reserve shares its front slot's exact coordinates. Comparing floats with == works here
    // because the mapper copies positions and never computes them.
    for (const auto& slot : Slots)
        if (!slot.is_active && slot.x == front.x && slot.y == front.y)
            return slot;
    // The default slot has no character id, so IsEmpty is true for it.
    return {};
}

BrigadeRenderSlot BrigadeRenderMapper::FromSlot(const FormationSlot& slot,
                                                const std::optional<BrigadeAssignment>& assignment)
{
    // A formation outside battle has no fallen characters, so each slot counts as alive.
    return {.x = slot.x,
            .y = slot.y,
            .alive = true,
            .is_active = slot.is_active,
            .row = slot.row,
            .playerCharacterId = assignment ? assignment->playerCharacter_id : "",
            .assignment = assignment};
}

BrigadeRenderState BrigadeRenderMapper::FromFormation(const std::optional<BrigadeRuntimeState>& runtime)
{
    BrigadeRenderState state;
    // Without a runtime state the result simply has no slots.
    if (runtime)
        for (const auto& slot : runtime->Slots())
            state.Slots.push_back(FromSlot(slot, runtime->GetAssignment(slot)));
    return state;
}

BrigadeRenderState BrigadeRenderMapper::FromSnapshot(const BattleSideSnapshot& snapshot)
{
    BrigadeRenderState state;
    // Snapshot slots are all marked active, so ReserveOf finds no reserve in this state.
    for (const auto& slot : snapshot.slots)
        state.Slots.push_back({.x = slot.x,
                               .y = slot.y,
                               .alive = slot.alive,
                               .is_active = true,
                               .row = slot.row,
                               .playerCharacterId = slot.character_id,
                               .characterDataId = slot.characterData_id});
    return state;
}
} // namespace Vessalin
