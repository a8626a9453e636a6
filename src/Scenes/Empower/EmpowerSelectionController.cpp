/*
 * Lets the player choose a character and up to ten crystals for it. Buttons add crystals and
 * carousel slots take them back; both go through the selection state, which enforces the limits.
 * ShowSelection then redraws the carousel, the total and the buttons from that state and the
 * current stock.
 */
#include "API/NotificationBanner.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/Empower/CrystalButton.h"
#include "Scenes/Empower/Crystals.h"
#include "Scenes/Empower/EmpowerSelectionState.h"
#include "Scenes/Helpers/BaseSelectionController.h"
#include "Scenes/UICarousel/SeedRing.h"

#include <algorithm>

namespace Vessalin
{
class EmpowerSelectionController : public SelectionController<EmpowerSelectionState>
{
    static constexpr int MostCrystals = EmpowerSelectionState::MAX_CRYSTALS;

    // Null when the store has no stack of this crystal; AddCrystal and ShowSelection both cope
    // with that.
    static Ptr<const UserItem> StackOf(const Crystal& crystal)
    {
        return UserDataManager::Instance()->GetItemByDataId(std::string(crystal.itemDataId));
    }

    CrystalButton& ButtonOf(const Crystal& crystal) const
    {
        // The crystal type is the index, so the order of the buttons must follow the enum; at()
        // throws for a type without a button.
        return *buttons.at(static_cast<std::size_t>(crystal.type));
    }

    void Initialize() override
    {
        carousel->MakeSlots(MostCrystals, *this);
        // The stack is looked up on each tap, not captured here, so a tap works with the current
        // stock.
        for (const auto& crystal : Crystals)
            ButtonOf(crystal).button.OnClick(this, [this, crystal] { AddCrystal(StackOf(crystal)); });
    }

    bool IsShown(const Candidate& candidate) const override
    {
        // One stat with room is enough: a character with 10 crystals in four stats and 9 in the
        // fifth is still shown.
        return std::ranges::any_of(
            Crystals, [&](const Crystal& crystal) { return *candidate.character.*crystal.applied < MostCrystals; });
    }

    // There is no protection check because the character is kept and only crystals are used up.
    bool IsInteractable(const Candidate&) const override { return true; }
    bool MarksSpawn() const override { return false; }

    void SelectSpawn(const Candidate& candidate) override
    {
        if (!RefusesBloodLinked(candidate, "be empowered with crystals"))
            State().SetCharacter(candidate);
    }

    // An empty candidate goes through the same setter, so the chosen crystals are dropped too.
    void DeselectSpawn() override { State().SetCharacter({}); }

    void AddCrystal(const Ptr<const UserItem>& item)
    {
        // Only a full type is explained to the player; other refusals change nothing and stay
        // silent.
        if (State().AddCrystal(item) == EmpowerSelectionState::Outcome::TypeIsFull)
            Toast("You cannot apply more than 10 crystals of this type.");
        RefreshSelectorUI();
    }

    void DeselectSeed(const SeedSlotView* slot, Candidate) override
    {
        // The slots hold crystals here, so the item decides what is removed and the candidate is
        // ignored.
        if (const auto& item = slot->GetItem())
            State().RemoveCrystal(*item);
        RefreshSelectorUI();
    }

    void ShowSelection() override
    {
        const auto& state = State();
        crystalOverlay.SetActive(HasSpawnSelected());
        totalText.SetText(fmt::format("{}/{}", state.TotalSelected(), MostCrystals));
        // Slots beyond the chosen units are given null, which clears those left over from a longer
        // selection.
        for (std::size_t at = 0; at < carousel->Slots().size(); ++at)
            carousel->Slots()[at]->SetItem(at < state.units.size() ? state.units[at] : nullptr);

        for (const auto& crystal : Crystals)
        {
            const auto stack = StackOf(crystal);
            const int owned = stack ? stack->count : 0;
            const int selected = stack ? state.GetSelectedAmount(*stack) : 0;
            ButtonOf(crystal).SetCount(owned, state.GetAppliedCrystalCount(crystal.itemDataId), selected);
            // A button is disabled once its whole stack is selected, but not when the type is
            // full, so that a tap can still bring up the message in AddCrystal.
            ButtonOf(crystal).button.SetInteractable(HasSpawnSelected() && selected < owned);
        }
    }

    Element crystalOverlay = Bind("crystalOverlay");
    Ref<SeedRing> carousel = Bind("carousel");
    Label totalText = Bind("totalText");
    /// By `CrystalType`.
    std::array<Ref<CrystalButton>, Crystals.size()> buttons{Bind("hpButton"), Bind("atkButton"), Bind("defButton"),
                                                            Bind("wisButton"), Bind("agiButton")};
};

REGISTER_SCENE_OBJECT(EmpowerSelectionController);
} // namespace Vessalin
