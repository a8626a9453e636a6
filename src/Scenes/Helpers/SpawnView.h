#pragma once

#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
/// Shows the spawn; a tap on it lets the spawn go.
class SpawnView : public SceneObject
{
public:
    void Show(const Candidate& spawn) const;

    const Button button = Self().As<Button>();

private:
    Ref<CharacterPortrait> spawnImage = Bind("spawnImage");
};

/// Shows a character with its level, or empties the portrait for nobody.
void ShowCandidate(CharacterPortrait& portrait, const Candidate& candidate);
} // namespace Vessalin
