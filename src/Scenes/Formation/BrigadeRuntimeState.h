#pragma once

#include "DataManager/Models/Brigade.h"

#include <map>

namespace Vessalin
{
/// A brigade as it stands: its formation's slots, and who is assigned to which.
class BrigadeRuntimeState
{
public:
    /// Throws when two assignments name one slot.
    explicit BrigadeRuntimeState(const Brigade& brigade);
    /// What every view that draws a brigade uses: a brigade that cannot be drawn gives nothing and a line in the
    /// log, so that its load ends without a drawing and the screen around it carries on.
    static std::optional<BrigadeRuntimeState> TryBuild(const Brigade& brigade);

    /// In drawing order.
    const std::vector<FormationSlot>& Slots() const { return slots; }
    std::optional<BrigadeAssignment> GetAssignment(const FormationSlot& slot) const;

private:
    std::vector<FormationSlot> slots;
    std::map<std::string, BrigadeAssignment> assignmentsBySlot;
};
} // namespace Vessalin
