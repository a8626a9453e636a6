/*
 * Maps the entries in sight onto a reused pool of cells. SetCount and the view's layout signals
 * lead to Update, which frees slots outside the range, fills a slot for each index that lacks one,
 * and places them all. When a frame's allowance of new cells is spent, Update stops early and
 * ContinueNextFrame resumes it.
 */
#include "Scenes/etc/RecycledGrid.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(RecycledGrid);

void RecycledGrid::OnCreated()
{
    for (const char* signal : {"firstRowChanged", "endRowChanged", "cellWidthChanged", "pitchChanged"})
        view.On(signal, this, &RecycledGrid::Update);
}

void RecycledGrid::SetCount(std::size_t entries)
{
    // Empty meanwhile, because a change of the extent can scroll the view.
    count = 0;
    // Freeing every slot makes Update refill even the cells whose index stays the same.
    for (auto& slot : slots)
        slot.index = Unused;
    view.Set("count", static_cast<int>(entries));
    if (const float overhang = std::max(0.0F, view.ContentSize().y - view.Size().y); view.ScrollOffset().y > overhang)
        view.SetScrollOffset({0, overhang});
    count = static_cast<int>(entries);
    Update();
}

void RecycledGrid::ScrollTo(int index) const
{
    const int row = index / view.Get<int>("columns");
    const float top = static_cast<float>(row) * view.Get<float>("pitch");
    // At this offset the row's bottom meets the view's. With pitch 110, cells 100 high and a view
    // of 300, row 5 gives 350 to 550: offset 0 moves to 350, while 400 stays.
    const float least = std::min(top, top + view.Get<float>("cellHeight") - view.Size().y);
    view.SetScrollOffset({0, std::clamp(view.ScrollOffset().y, least, top)});
}

void RecycledGrid::Update()
{
    const int columns = view.Get<int>("columns");
    const int first = view.Get<int>("firstRow") * columns;
    // Reckoned from the height, since the two ends of a jump are signalled one after the other.
    const int mostRows = static_cast<int>(view.Size().y / view.Get<float>("pitch")) + 2;
    // With that view and pitch, mostRows is 2 + 2 = 4; three columns from row 2 give indices 6 up
    // to at most 18, exclusive.
    const int end = std::min({count, view.Get<int>("endRow") * columns, first + mostRows * columns});

    for (auto& slot : slots)
        if (slot.index < first || slot.index >= end)
            slot.index = Unused;

    for (int index = first; index < end; ++index)
    {
        if (std::ranges::count(slots, index, &Slot::index) > 0)
            continue;
        auto* slot = FindOrMakeUnusedSlot();
        if (!slot)
            break;
        slot->index = index;
        filled.Raise(Element(slot->cell), index);
    }

    // Assistive tools read the cells in the order of the tree.
    std::ranges::sort(slots, {}, &Slot::index);
    for (const auto& slot : slots)
        Place(slot);
}

RecycledGrid::Slot* RecycledGrid::FindOrMakeUnusedSlot()
{
    if (const auto unused = std::ranges::find(slots, Unused, &Slot::index); unused != slots.end())
        return &*unused;
    if (madeThisFrame >= view.Get<int>("columns"))
        return nullptr;
    // Only the frame's first new cell schedules the continuation, so one is pending at a time.
    if (madeThisFrame++ == 0)
        ContinueNextFrame();

    const auto cell = cellPrefab.Instantiate(cellParent);
    made.Raise(cell);
    // The pointer holds only until slots grows or is sorted again.
    return &slots.emplace_back(Slot{cell});
}

void RecycledGrid::Place(const Slot& slot) const
{
    slot.cell.SetActive(slot.index != Unused);
    if (slot.index == Unused)
        return;
    const int columns = view.Get<int>("columns");
    const int row = slot.index / columns;
    const Vec2 size{view.Get<float>("cellWidth"), view.Get<float>("cellHeight")};
    slot.cell.SetSize(size);
    slot.cell.Set("x", static_cast<float>(slot.index % columns) * (size.x + view.Get<float>("spacing")));
    slot.cell.Set("y", static_cast<float>(row) * view.Get<float>("pitch"));
    slot.cell.BringToFront();
}

Task<> RecycledGrid::ContinueNextFrame()
{
    co_await NextFrame();
    // Reset before Update, which could otherwise make no further cells.
    madeThisFrame = 0;
    Update();
}
} // namespace Vessalin
