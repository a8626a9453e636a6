#pragma once

#include "DataManager/Models/Brigade.h"
#include "DataManager/Models/PlayerCharacter.h"

namespace Vessalin
{
/// The local copy on which one brigade is edited, and the rules of editing it.
class FormationEditState
{
public:
    explicit FormationEditState(const Brigade& brigade);

    /// Trimmed; a blank or unchanged name is ignored.
    void Rename(const std::string& newName);
    /// Characters keep their column and their row, front or reserve; those left without a slot leave the brigade.
    void ChangeFormation(const std::vector<FormationSlot>& oldSlots, const FormationWithSlots& formation);
    /// Takes the character from any other slot, and sends away whoever stood in this one.
    void Assign(const std::string& slotId, const std::string& characterId);
    void Remove(const std::string& slotId);
    void SwapSlots(const std::string& sourceId, const std::string& targetId);
    /// Fills the slots in their order with the characters of the highest level.
    void AutoAssign(const std::vector<FormationSlot>& slots, std::vector<Ptr<PlayerCharacter>> characters);

    bool Holds(const std::string& characterId) const;
    std::optional<BrigadeAssignment> AssignmentOf(const FormationSlot& slot) const;
    bool IsDirty() const { return dirty; }
    void MarkClean() { dirty = false; }

    std::string brigadeId;
    std::string name;
    std::string formationId;
    /// Character ids by slot id.
    OrderedMap<std::string, std::string> assignments;

private:
    std::optional<std::string> SlotOf(const std::string& characterId) const;

    bool dirty = false;
};
} // namespace Vessalin
