/*
 * Draws a candidate's portrait and name, and blanks both for nobody; the seed slots share its free
 * function ShowCandidate.
 */
#include "Scenes/Helpers/SpawnView.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(SpawnView);

void SpawnView::Show(const Candidate& spawn) const
{
    ShowCandidate(*spawnImage, spawn);
    button.SetText(spawn ? spawn.data->name : "");
}

void ShowCandidate(CharacterPortrait& portrait, const Candidate& candidate)
{
    if (candidate)
        portrait.Show(candidate.data, candidate.character->level);
    else
        portrait.Clear();
}
} // namespace Vessalin
