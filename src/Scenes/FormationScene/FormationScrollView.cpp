/*
 * Fills the carousel with an entry for each formation and passes taps and arrows on without moving
 * itself; SetIndex is what scrolls and marks.
 */
#include "Scenes/FormationScene/FormationScrollView.h"

#include "Scenes/FormationScene/FormationEditorController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(FormationScrollView);

void FormationScrollView::Build(const std::vector<Ptr<const FormationData>>& formations)
{
    contentPanel.DestroyChildren();
    for (int index = 0; const auto& formation : formations)
    {
        const auto entry = Instantiate<HorizontalScrollViewSelectionPrefab>(formationSelectionPrefab, contentPanel);
        entry->Setup(formation->Name(), index++);
        // The handler holds its own pointer to the formation, so it stays usable after the
        // catalogue is reloaded.
        entry->Self().On("clicked", this, [this, formation] { OnSelectionChanged.Raise(*formation); });
    }
    SetupScrollView();
}

void FormationScrollView::SetIndex(int index)
{
    SnapToItem(index, true);
    // Visits every entry, so the old mark is cleared as the new one is set.
    for (int at = 0; const auto& entry : contentPanel.Children())
        entry.Set("selected", at++ == index);
}

void FormationScrollView::MoveLeft()
{
    FormationEditorController::Instance()->PreviousFormation();
}

void FormationScrollView::MoveRight()
{
    FormationEditorController::Instance()->NextFormation();
}
} // namespace Vessalin
