/*
 * Shows one crystal type's remaining stock, its use and whether it is selected.
 */
#include "Scenes/Empower/CrystalButton.h"

#include "Scenes/Empower/EmpowerSelectionState.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(CrystalButton);

void CrystalButton::SetCount(int owned, int applied, int selected) const
{
    countText.SetNumber(owned - selected);
    // With 4 applied and 2 selected, the text is " +2" and the bar stands at 6 of 10.
    appliedText.SetText(selected > 0 ? fmt::format(" +{}", selected) : std::to_string(applied));
    appliedBar.SetFill(static_cast<double>(applied) + selected, EmpowerSelectionState::MAX_CRYSTALS);
    button.SetSelected(selected > 0);
}
} // namespace Vessalin
