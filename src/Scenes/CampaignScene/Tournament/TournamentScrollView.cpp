/*
 * Keeps requested positions within the carousel's range and, after the base class has snapped,
 * raises OnSelectionChanged with the current index.
 */
#include "Scenes/CampaignScene/Tournament/TournamentScrollView.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(TournamentScrollView);

void TournamentScrollView::SetIndex(int index, bool instant)
{
    SnapToItem(ClampIndex(index), instant);
}

void TournamentScrollView::SnapToItem(int index, bool instant)
{
    HorizontalScrollViewController::SnapToItem(index, instant);
    OnSelectionChanged.Raise(currentIndex);
}
} // namespace Vessalin
