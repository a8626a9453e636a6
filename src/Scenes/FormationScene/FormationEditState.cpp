/*
 * Keeps the edits of one brigade in a map from slot id to character id, and turns dirty when an
 * edit is applied. The edits and the lookups work on that one map, and nothing here reaches the
 * backend.
 */
#include "Scenes/FormationScene/FormationEditState.h"

#include "Engine/Strings.h"

#include <algorithm>

namespace Vessalin
{
FormationEditState::FormationEditState(const Brigade& brigade)
    : brigadeId(brigade.id), name(brigade.name), formationId(brigade.formation_id)
{
    // Assignments without a slot or a character are skipped, so that an entry means an occupied
    // slot.
    for (const auto& assignment : brigade.assignments)
        if (assignment.slot && !assignment.playerCharacter_id.empty())
            assignments.Set(assignment.slot->id, assignment.playerCharacter_id);
}

void FormationEditState::Rename(const std::string& newName)
{
    const auto trimmed = Strings::Trim(newName);
    if (trimmed.empty() || trimmed == name)
        return;
    name = trimmed;
    dirty = true;
}

void FormationEditState::ChangeFormation(const std::vector<FormationSlot>& oldSlots,
                                         const FormationWithSlots& formation)
{
    if (formation.id == formationId)
        return;
    OrderedMap<std::string, std::string> migrated;
    // Each character takes the first new slot with the same x and row that no earlier one took.
    // With A at x 0 in front, B at x 0.5 in reserve, and new front slots only, at 0 and 0.5, A
    // keeps its column and B drops out. The x values must be exactly equal; y plays no part.
    for (const auto& [slotId, characterId] : assignments)
    {
        const auto from = std::ranges::find(oldSlots, slotId, &FormationSlot::id);
        if (from == oldSlots.end())
            continue;
        const auto to = std::ranges::find_if(formation.slots, [&](const FormationSlot& slot) {
            return slot.x == from->x && slot.is_active == from->is_active && !migrated.Contains(slot.id);
        });
        if (to != formation.slots.end())
            migrated.Set(to->id, characterId);
    }
    assignments = std::move(migrated);
    formationId = formation.id;
    dirty = true;
}

void FormationEditState::Assign(const std::string& slotId, const std::string& characterId)
{
    // Emptied first, so that the character does not end up in two slots.
    if (const auto former = SlotOf(characterId))
        assignments.Remove(*former);
    assignments.Set(slotId, characterId);
    dirty = true;
}

void FormationEditState::Remove(const std::string& slotId)
{
    assignments.Remove(slotId);
    dirty = true;
}

void FormationEditState::SwapSlots(const std::string& sourceId, const std::string& targetId)
{
    // Both ids are read before either entry goes. An empty id stands for a vacant slot and is not
    // written back: with 7 in a and nothing in b, a ends without an entry and b holds 7.
    const auto fromSource = assignments.Get(sourceId);
    const auto fromTarget = assignments.Get(targetId);
    assignments.Remove(sourceId);
    assignments.Remove(targetId);
    if (!fromTarget.empty())
        assignments.Set(sourceId, fromTarget);
    if (!fromSource.empty())
        assignments.Set(targetId, fromSource);
    dirty = true;
}

void FormationEditState::AutoAssign(const std::vector<FormationSlot>& slots,
                                    std::vector<Ptr<PlayerCharacter>> characters)
{
    // Equal levels keep their given order. Levels 5, 9 and 7 on two slots place 9, then 7, and
    // leave 5 out; surplus slots stay empty.
    std::ranges::stable_sort(characters, std::greater(), &PlayerCharacter::level);
    assignments.Clear();
    for (std::size_t at = 0; at < std::min(slots.size(), characters.size()); ++at)
        assignments.Set(slots[at].id, characters[at]->id);
    dirty = true;
}

bool FormationEditState::Holds(const std::string& characterId) const
{
    return SlotOf(characterId).has_value();
}

std::optional<BrigadeAssignment> FormationEditState::AssignmentOf(const FormationSlot& slot) const
{
    if (const auto* characterId = assignments.Find(slot.id))
        return BrigadeAssignment{.brigade_id = brigadeId, .slot = slot, .playerCharacter_id = *characterId};
    return std::nullopt;
}

// Searches by value, since the map is keyed by slot.
std::optional<std::string> FormationEditState::SlotOf(const std::string& characterId) const
{
    for (const auto& [slotId, heldId] : assignments)
        if (heldId == characterId)
            return slotId;
    return std::nullopt;
}
} // namespace Vessalin
