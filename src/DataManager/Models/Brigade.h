#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
/// A front slot, or the reserve slot that shares its `x` and `y`.
struct FormationSlot
{
    bool IsPairedWith(const FormationSlot& other) const
    {
        return x == other.x && y == other.y && is_active != other.is_active;
    }

    std::string id;
    /// From 0, the left edge, to 1.
    float x = 0;
    /// From 0, the front row, to 1.
    float y = 0;
    std::string row;
    bool is_active = false;
    RECORD_FIELDS(id, x, y, row, is_active)
};

struct Formation
{
    std::string id;
    std::string formation_name;
    std::string unlock_campaign_id;
    RECORD_FIELDS(id, formation_name, unlock_campaign_id)
};

struct FormationWithSlots : Formation
{
    /// In drawing order.
    std::vector<FormationSlot> slots;

    void Fields(auto& map)
    {
        Formation::Fields(map);
        map("slots", slots);
    }
};

struct BrigadeAssignment
{
    std::string id;
    std::string brigade_id;
    /// Without one, the character is placed nowhere.
    std::optional<FormationSlot> slot;
    std::string playerCharacter_id;
    RECORD_FIELDS(id, brigade_id, slot, playerCharacter_id)
};

struct Brigade
{
    /// Moves a character to the other slot of its pair, exchanging it with whoever stands there. In memory only.
    bool SwapAssignmentWithPair(const std::string& assignmentId);

    std::string id;
    std::string user_id;
    std::string name;
    std::string formation_id;
    /// Null when a reply leaves it out.
    std::optional<FormationWithSlots> formation;
    std::vector<BrigadeAssignment> assignments;

    const std::vector<FormationSlot>& Slots() const { return OrEmpty(formation).slots; }
    RECORD_FIELDS(id, user_id, name, formation_id, formation, assignments)
};

struct SwapResponse
{
    std::string message;
    RECORD_FIELDS(message)
};

struct FormationListResponse
{
    std::vector<FormationWithSlots> formations;
    RECORD_FIELDS(formations)
};
} // namespace Vessalin
