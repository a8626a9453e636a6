#pragma once

#include "Scenes/Formation/BrigadeRuntimeState.h"

namespace Vessalin
{
struct BattleSideSnapshot;

struct BrigadeRenderSlot
{
    bool IsEmpty() const { return playerCharacterId.empty(); }

    float x = 0;
    float y = 0;
    bool alive = false;
    /// Only front slots are drawn.
    bool is_active = false;
    std::string row;
    std::string playerCharacterId;
    /// Known only for the slots of a battle's snapshot.
    std::string characterDataId;
    /// Known only for the occupied slots of a brigade.
    std::optional<BrigadeAssignment> assignment;
};

/// What a `BrigadeView` draws.
struct BrigadeRenderState
{
    /// The reserve slot behind a front slot; an empty one where the formation has none.
    BrigadeRenderSlot ReserveOf(const BrigadeRenderSlot& front) const;

    std::vector<BrigadeRenderSlot> Slots;
};

namespace BrigadeRenderMapper
{
BrigadeRenderSlot FromSlot(const FormationSlot& slot, const std::optional<BrigadeAssignment>& assignment);
/// Every slot, reserves and empty ones included.
BrigadeRenderState FromFormation(const std::optional<BrigadeRuntimeState>& runtime);
BrigadeRenderState FromSnapshot(const BattleSideSnapshot& snapshot);
} // namespace BrigadeRenderMapper
} // namespace Vessalin
