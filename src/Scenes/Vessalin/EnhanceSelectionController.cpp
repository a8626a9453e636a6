/*
 * Decides which characters can be tapped for the ritual and passes accepted taps on to the
 * selection state. The first choice is the spawn, and later ones are seeds. `ShowSelection`
 * redraws the ring and the experience estimate from that state, so neither keeps a tally of its
 * own.
 */
#include "DataManager/Models/SkillData.h"
#include "Scenes/Helpers/BaseSelectionController.h"
#include "Scenes/UICarousel/SeedRing.h"
#include "Scenes/Vessalin/EnhanceSelectionState.h"

#include <algorithm>

namespace Vessalin
{
class EnhanceSelectionController : public SelectionController<EnhanceSelectionState>
{
    void Initialize() override { carousel->MakeSlots(EnhanceSelectionState::MAX_SEEDS, *this); }

    void SelectSpawn(const Candidate& candidate) override
    {
        if (!RefusesBloodLinked(candidate, "use the Vessalin ritual"))
            State().SetSpawn(candidate);
    }

    void SelectSeed(const Candidate& candidate) override
    {
        if (!RefusesBloodLinked(candidate, "be consumed as a Vessalin ritual seed"))
            State().ToggleSeed(candidate);
    }

    // With a spawn chosen this judges seeds: not the spawn itself, no hero, nothing protected.
    // Before that it judges spawns, which need at least one skill below the top level; a character
    // without skills therefore fails.
    bool IsInteractable(const Candidate& candidate) const override
    {
        if (HasSpawnSelected())
            return candidate != State().spawn && candidate.data->rarity != Rarity::Hero && !IsProtected(candidate);
        return std::ranges::any_of(candidate.character->playerSkills,
                                   [](const PlayerSkill& skill) { return skill.level < SkillData::TopLevel; });
    }

    void ShowSelection() override
    {
        for (std::size_t at = 0; const auto& slot : carousel->Slots())
            slot->SetCharacter(State().Seed(at++));
        xpText.SetNumber(State().TotalXP());
    }

    Ref<SeedRing> carousel = Bind("carousel");
    Label xpText = Bind("xpText");
};

REGISTER_SCENE_OBJECT(EnhanceSelectionController);
} // namespace Vessalin
