/*
 * Keeps the chosen crystals in two forms, an amount per stack for the request and a list of units
 * for display. Adding, removing and changing the character must update both, or the total and the
 * request would disagree.
 */
#include "Scenes/Empower/EmpowerSelectionState.h"

#include "Scenes/Empower/Crystals.h"

#include <algorithm>

namespace Vessalin
{
void EmpowerSelectionState::SetCharacter(Candidate candidate)
{
    SetSpawn(std::move(candidate));
    selectedAmounts.Clear();
    units.clear();
}

EmpowerSelectionState::Outcome EmpowerSelectionState::AddCrystal(const Ptr<const UserItem>& item)
{
    if (!spawn || !item || TotalSelected() >= MAX_CRYSTALS || GetSelectedAmount(*item) >= item->count)
        return Outcome::Refused;
    // Crystals already taken count together with the chosen ones: with 7 applied and 3 selected, 7
    // >= 10 - 3 holds and the type is full.
    if (GetAppliedCrystalCount(item->item_data_id) >= MAX_CRYSTALS - GetSelectedAmount(*item))
        return Outcome::TypeIsFull;
    ++selectedAmounts[item->id];
    units.push_back(item);
    return Outcome::Added;
}

void EmpowerSelectionState::RemoveCrystal(const UserItem& item)
{
    // Searching first means an item that was never chosen creates no entry in the amounts.
    const auto unit = std::ranges::find(units, item.id, &UserItem::id);
    if (unit == units.end())
        return;
    // An entry that reaches 0 is removed, so the request never carries an empty amount.
    if (--selectedAmounts[item.id] <= 0)
        selectedAmounts.Remove(item.id);
    units.erase(unit);
}

int EmpowerSelectionState::GetAppliedCrystalCount(std::string_view itemDataId) const
{
    const auto* crystal = std::ranges::find(Crystals, itemDataId, &Crystal::itemDataId);
    return spawn && crystal != Crystals.end() ? *spawn.character.*crystal->applied : 0;
}

EmpowerRequest EmpowerSelectionState::ToRequest() const
{
    EmpowerRequest request{.character_id = spawn.Id()};
    for (const auto& [stackId, amount] : selectedAmounts)
        request.crystals.push_back({stackId, amount});
    return request;
}
} // namespace Vessalin
