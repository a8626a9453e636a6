/*
 * Lets the player choose a character to evolve and then one seed of the same line. The first
 * choice changes what the list offers, since IsShown and IsInteractable both depend on whether a
 * spawn is set.
 */
#include "DataManager/StaticDataManager.h"
#include "Scenes/Evolve/EvolveSelectionState.h"
#include "Scenes/Helpers/BaseSelectionController.h"
#include "Scenes/Helpers/SpawnView.h"

namespace Vessalin
{
class EvolveSelectionController : public SelectionController<EvolveSelectionState>
{
    bool IsShown(const Candidate& candidate) const override
    {
        // Before a spawn is chosen, characters with a stage left are listed: stage 2 of 3 is
        // shown, 3 of 3 is not.
        if (!HasSpawnSelected())
            return candidate.data->evolution_stage < candidate.data->evolution_max_stage;
        return StaticDataManager::Instance()->CharactersInSameEvolutionPath(State().spawn.data->name,
                                                                            candidate.data->name);
    }

    /// The spawn's own tile stays usable, since a tap on it starts the choice again.
    bool IsInteractable(const Candidate& candidate) const override
    {
        return !HasSpawnSelected() || candidate == State().spawn || !IsProtected(candidate);
    }

    void SelectSpawn(const Candidate& candidate) override
    {
        // Protection is not tested for the spawn, whereas a seed, which is consumed, must be
        // unprotected.
        if (!RefusesBloodLinked(candidate, "use regular evolution"))
            State().SetSpawn(candidate);
    }

    void SelectSeed(const Candidate& candidate) override
    {
        // Tested before the seed is toggled, so the spawn can never become its own seed.
        if (candidate == State().spawn)
            DeselectSpawn();
        else if (!RefusesBloodLinked(candidate, "be consumed as an evolution seed"))
            State().ToggleOnlySeed(candidate);
    }

    void ShowSelection() override { ShowCandidate(*seedImage, State().Seed()); }

    Ref<CharacterPortrait> seedImage = Bind("seedImage");
};

REGISTER_SCENE_OBJECT(EvolveSelectionController);
} // namespace Vessalin
