#pragma once

#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Shows any number of entries at the cost of those in sight. The entries stay plain data with the owner; a cell that
/// scrolls out of sight is filled anew for one that scrolls in, so filling must set all that a cell shows.
///
///     grid->OnMake<Row>(this, [this](Row& row) { row.OnChosen.Subscribe(this, &Picker::Choose); });
///     grid->OnFill<Row>(this, [this](Row& row, int index) { row.Show(entries[index]); });
///     grid->SetCount(entries.size());
///
/// Cells are made one row a frame, so that opening a screen never stalls.
class RecycledGrid : public SceneObject
{
public:
    /// Runs once for each cell, before it is first filled. `Cell` is carried by the root of `cellPrefab`.
    template <class Cell, class Owner, class Handler>
    void OnMake(Owner* owner, Handler handler)
    {
        made.Subscribe(owner, [handler](const Element& cell) { handler(*Live(cell.Carried<Cell>())); });
    }

    template <class Cell, class Owner, class Handler>
    void OnFill(Owner* owner, Handler handler)
    {
        filled.Subscribe(owner,
                         [handler](const Element& cell, int index) { handler(*Live(cell.Carried<Cell>()), index); });
    }

    /// Fills the cells in sight anew: call it after every change of the entries.
    void SetCount(std::size_t entries);
    void ScrollToStart() const { view.ScrollToStart(); }
    /// Scrolls no further than it takes to bring the entry into sight.
    void ScrollTo(int index) const;

private:
    static constexpr int Unused = -1;

    struct Slot
    {
        Element cell;
        int index = Unused;
    };

    void OnCreated() override;
    void Update();
    /// Null when this frame has made its share of cells.
    Slot* FindOrMakeUnusedSlot();
    void Place(const Slot& slot) const;
    Task<> ContinueNextFrame();

    ScrollView view = Self().As<ScrollView>();
    Element cellParent = Bind("cellParent");
    Template cellPrefab = Bind("cellPrefab");
    Event<Element> made;
    Event<Element, int> filled;
    std::vector<Slot> slots;
    int count = 0;
    int madeThisFrame = 0;
};
} // namespace Vessalin
