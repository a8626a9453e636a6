/*
 * Runs the selection screen of a ritual: registered candidates are filtered into the shown list,
 * the recycled grid draws its tiles from that list by index, and taps change the shared
 * RitualSelection. Changes made here are followed by RefreshSelectorUI, which redraws the tiles,
 * slots, gold, cost and OK button from that state. Init must come first, because the selection
 * pointer is null until then.
 */
#include "Scenes/Helpers/BaseSelectionController.h"

#include "API/NotificationBanner.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/Helpers/OKButton.h"
#include "Scenes/Helpers/SelectorButton.h"
#include "Scenes/Helpers/SelectorOrder.h"
#include "Scenes/Helpers/SpawnView.h"
#include "Scenes/etc/RecycledGrid.h"

#include <algorithm>

namespace Vessalin
{
void BaseSelectionController::Init(RitualSelection& state)
{
    selection = &state;
    grid->OnMake<SelectorButton>(this, [this](SelectorButton& tile) {
        tile.OnClicked.Subscribe(this, &BaseSelectionController::Tap);
        tile.OnLongPressed.Subscribe(this, &BaseSelectionController::ShowCharacterView);
    });
    // The index refers to shownButtons, so the grid's count must match that list;
    // RefreshSelectorUI rebuilds the list before it sets the count.
    grid->OnFill<SelectorButton>(this, [this](SelectorButton& tile, int index) { Fill(tile, shownButtons.at(index)); });
    if (spawnView)
        spawnView->button.OnClick(this, [this] {
            DeselectSpawn();
            RefreshSelectorUI();
        });
    // Comes last, so that a ritual's own setup finds the selection and the grid hooks in place.
    Initialize();
}

void BaseSelectionController::RegisterSelectorButton(const Candidate& candidate)
{
    // A second candidate with the same id is dropped, so a character has one tile at most.
    if (registeredIds.insert(candidate.Id()).second)
        selectorButtons.push_back(candidate);
}

void BaseSelectionController::RefreshSelectorUI()
{
    shownButtons.clear();
    std::ranges::copy_if(selectorButtons, std::back_inserter(shownButtons),
                         [this](const Candidate& candidate) { return IsShown(candidate); });
    grid->SetCount(shownButtons.size());

    if (spawnView)
        spawnView->Show(selection->spawn);
    ShowSelection();
    goldText.SetNumber(UserDataManager::Instance()->GetGold());
    costText.SetNumber(selection->Cost());
    if (selection->IsComplete())
        okButton->Enable();
    else
        okButton->Disable();
}

void BaseSelectionController::Fill(SelectorButton& tile, const Candidate& candidate) const
{
    const bool isSpawn = MarksSpawn() && candidate == selection->spawn;
    tile.Bind(candidate);
    // The spawn and the seeds both show as used; the second flag tells the spawn apart.
    tile.SetUsed(isSpawn || selection->IsSeed(candidate), isSpawn);
    // The character upgraded is chosen already, not barred.
    tile.SetInteractable(isSpawn || (!candidate.data->is_blood_linked && IsInteractable(candidate)));
}

void BaseSelectionController::Tap(const Candidate& candidate)
{
    // A blood-linked familiar gets through only to be told why it is refused.
    if (!candidate.data->is_blood_linked && !IsInteractable(candidate))
        return;
    OnTileTapped(candidate);
    RefreshSelectorUI();
}

void BaseSelectionController::OnTileTapped(const Candidate& candidate)
{
    // Unless a ritual overrides this, the first tap picks the spawn and later ones the seeds,
    // until the spawn is deselected.
    if (HasSpawnSelected())
        SelectSeed(candidate);
    else
        SelectSpawn(candidate);
}

void BaseSelectionController::DeselectSeed(const SeedSlotView*, Candidate seed)
{
    selection->RemoveSeed(seed);
    RefreshSelectorUI();
}

// Takes the candidate by value because it must outlive the wait for the card. A seed that was
// locked meanwhile leaves the selection; for a candidate that is no seed, RemoveSeed does nothing.
Task<> BaseSelectionController::ShowCharacterView(Candidate candidate)
{
    co_await ShowCharacterCard(*candidate.character);
    // The card has a lock button.
    if (IsProtected(candidate))
        selection->RemoveSeed(candidate);
    RefreshSelectorUI();
}

bool BaseSelectionController::IsProtected(const Candidate& candidate)
{
    const auto store = UserDataManager::Instance();
    return store->IsCharacterLocked(candidate.Id()) || store->IsCharacterInCampaign(candidate.Id());
}

bool BaseSelectionController::RefusesBloodLinked(const Candidate& candidate, std::string_view action)
{
    if (candidate.data->is_blood_linked)
        Toast(fmt::format("{} is a Blood-linked Familiar and cannot {}.", candidate.data->name, action));
    return candidate.data->is_blood_linked;
}

void BaseSelectionController::SortByLevelDesc()
{
    ApplyOrder(SelectorOrder::LowestLevelFirst);
}

void BaseSelectionController::SortByLevelAsc()
{
    ApplyOrder(SelectorOrder::HighestLevelFirst);
}

void BaseSelectionController::SortByRarityDesc()
{
    ApplyOrder(SelectorOrder::RarestFirst);
}

void BaseSelectionController::SortByRarityAsc()
{
    ApplyOrder(SelectorOrder::CommonestFirst);
}

void BaseSelectionController::ApplyOrder(bool (*precedes)(const Candidate&, const Candidate&))
{
    // Sorts the full list, so hidden candidates are already in order when a filter lets them
    // through. Being stable, the sort keeps the previous order among candidates that the new one
    // ranks equal.
    std::ranges::stable_sort(selectorButtons, precedes);
    grid->ScrollToStart();
    RefreshSelectorUI();
}
} // namespace Vessalin
