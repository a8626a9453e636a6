#pragma once

#include "Scenes/CharacterView/CharacterPortrait.h"
#include "Scenes/Helpers/RitualResultModal.h"
#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
/// Counts each stat from before the evolution to after it, and then its bonus.
class EvolveResultModal : public RitualResultModal, public Single<EvolveResultModal>
{
public:
    Task<> Show(const PlayerCharacter& spawn, const Candidate& seed, const PlayerCharacter& newCharacter);

private:
    Task<> AnimateStats(CurrentStats before, CurrentStats after, int bonusPercent);

    Ref<CharacterPortrait> portrait = Bind("portrait");
    Element contentParent = Bind("contentParent");
    Template statPrefab = Bind("statPrefab");
    Element bigBonus = Bind("bigBonus");
    Element smallBonus = Bind("smallBonus");
    float globalDelay = Setting("globalDelay", 3.0F);
};
} // namespace Vessalin
