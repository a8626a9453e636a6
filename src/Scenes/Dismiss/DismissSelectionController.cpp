/*
 * Lets the player pick the familiars to dismiss and shows them in a grid together with their total
 * worth. Taps go through SelectSeed into the shared selection state, and ShowSelection redraws
 * from that state.
 */
#include "DataManager/UserDataManager.h"
#include "Scenes/Dismiss/DismissSelectionState.h"
#include "Scenes/Helpers/BaseSelectionController.h"
#include "Scenes/etc/RecycledGrid.h"

namespace Vessalin
{
class DismissSelectionController : public SelectionController<DismissSelectionState>
{
    void Initialize() override
    {
        seedSlotContainer->OnMake<SeedSlotView>(this, [this](SeedSlotView& slot) { slot.Init(*this); });
        seedSlotContainer->OnFill<SeedSlotView>(
            this, [this](SeedSlotView& slot, int index) { slot.SetCharacter(State().Seed(index)); });
    }

    bool Offers(const Candidate& candidate) const override
    {
        // Heroes and characters on a campaign are not offered at all, while protected ones are
        // offered but cannot be tapped.
        return candidate.data->rarity != Rarity::Hero &&
               !UserDataManager::Instance()->IsCharacterInCampaign(candidate.Id());
    }

    bool IsInteractable(const Candidate& candidate) const override { return !IsProtected(candidate); }
    // This ritual has no spawn, so a tap always means a seed.
    void OnTileTapped(const Candidate& candidate) override { SelectSeed(candidate); }

    void SelectSeed(const Candidate& candidate) override
    {
        // A true result means the candidate was refused, and the selection then stays as it was.
        if (!RefusesBloodLinked(candidate, "be dismissed"))
            State().ToggleSeed(candidate);
    }

    void ShowSelection() override
    {
        const auto count = State().seeds.size();
        seedSlotContainer->SetCount(count);
        // The exchange stores the new count and returns the old one, so the grid scrolls on growth
        // alone: going from 3 to 4 seeds scrolls to index 3, going back to 3 does not. A count of
        // 0 never gets here, so the index cannot be -1.
        if (count > std::exchange(shownSeeds, count))
            seedSlotContainer->ScrollTo(static_cast<int>(count) - 1);
        worthText.SetNumber(State().Worth());
    }

    Ref<RecycledGrid> seedSlotContainer = Bind("seedSlotContainer");
    Label worthText = Bind("worthText");
    std::size_t shownSeeds = 0;
};

REGISTER_SCENE_OBJECT(DismissSelectionController);
} // namespace Vessalin
