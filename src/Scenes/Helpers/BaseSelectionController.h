#pragma once

#include "Scenes/Helpers/SeedSlotView.h"

#include <unordered_set>

namespace Vessalin
{
class OKButton;
class RecycledGrid;
class SelectorButton;
class SpawnView;

/// Turns taps into a ritual's selection, and draws it. The tiles are plain data here; the grid holds a
/// `SelectorButton` only for those in sight. Each ritual supplies its rules and draws what is its own.
class BaseSelectionController : public SceneObject, public ISeedSlotController
{
public:
    /// The state must outlive this controller's use.
    void Init(RitualSelection& state);
    /// Whether the character gets a tile at all.
    virtual bool Offers(const Candidate&) const { return true; }
    void RegisterSelectorButton(const Candidate& candidate);
    /// Draws the tiles and the selection anew.
    void RefreshSelectorUI();

    bool HasSpawnSelected() const { return static_cast<bool>(selection->spawn); }
    void DeselectSeed(const SeedSlotView* slot, Candidate seed) override;

    /// Lowest level first.
    void SortByLevelDesc();
    /// Highest level first.
    void SortByLevelAsc();
    void SortByRarityDesc();
    void SortByRarityAsc();

protected:
    virtual void Initialize() {}
    // These change the state only; a refresh follows.
    virtual void OnTileTapped(const Candidate& candidate);
    virtual void SelectSpawn(const Candidate&) {}
    virtual void SelectSeed(const Candidate&) {}
    virtual void DeselectSpawn() { selection->SetSpawn({}); }

    virtual bool IsShown(const Candidate&) const { return true; }
    /// Never asked for a blood-linked familiar, which no ritual takes.
    virtual bool IsInteractable(const Candidate& candidate) const = 0;
    virtual bool MarksSpawn() const { return true; }
    /// Draws the ritual's own slots and texts.
    virtual void ShowSelection() = 0;

    /// Locked, or away on a campaign.
    static bool IsProtected(const Candidate& candidate);
    /// Tells the player that a blood-linked familiar "cannot ..." and yields true; false for any other.
    static bool RefusesBloodLinked(const Candidate& candidate, std::string_view action);

    RitualSelection* selection = nullptr;

private:
    void Fill(SelectorButton& tile, const Candidate& candidate) const;
    void Tap(const Candidate& candidate);
    Task<> ShowCharacterView(Candidate candidate);
    void ApplyOrder(bool (*precedes)(const Candidate&, const Candidate&));

    Label goldText = Bind("goldText");
    Label costText = Bind("costText");
    Ref<RecycledGrid> grid = Bind("grid");
    Ref<OKButton> okButton = Bind("okButton");
    Ref<SpawnView> spawnView = BindOptional("spawnView");
    /// In display order.
    std::vector<Candidate> selectorButtons;
    std::unordered_set<std::string> registeredIds;
    std::vector<Candidate> shownButtons;
};

/// A selection controller that knows the type of its state.
template <class TState>
class SelectionController : public BaseSelectionController
{
protected:
    TState& State() const { return dynamic_cast<TState&>(*selection); }
};
} // namespace Vessalin
