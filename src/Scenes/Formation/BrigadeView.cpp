/*
 * Rebuilds the tiles of a brigade from a render state. Render drops the old tiles, creates one for
 * each active slot and waits for all their setups together; the taps of each tile are passed on to
 * the handlers of this view.
 */
#include "Scenes/Formation/BrigadeView.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BrigadeView);

Task<> BrigadeView::Render(BrigadeRenderState shown)
{
    state = shown;
    slotParent.DestroyChildren();
    slotViews.clear();
    std::vector<Task<>> setups;
    for (const auto& slot : shown.Slots)
        if (slot.is_active)
            setups.push_back(slotViews.emplace_back(CreateSlotView())->Setup(slot));
    co_await WhenAll(std::move(setups));
}

std::shared_ptr<BrigadeSlotViewBase> BrigadeView::CreateSlotView()
{
    auto view = Instantiate<BrigadeSlotViewBase>(slotPrefab, slotParent);
    // The flags go in before Setup, which reads them for the position and the health bar.
    view->isMirrored = isMirrored;
    view->isBattleView = isBattleView;
    view->fullHealth = fullHealth;
    view->button.SetInteractable(allowInteraction);
    Forward(view->OnClicked, OnSlotClicked);
    Forward(view->OnLongPressed, OnSlotLongPressed);
    return view;
}

void BrigadeView::Forward(Event<BrigadeRenderSlot>& event, const SlotAction& action)
{
    // Refers to the member itself, so a handler assigned after the drawing still receives taps;
    // with none set, a tap does nothing.
    event.Subscribe(this, [&action](const BrigadeRenderSlot& slot) {
        if (const auto current = action) // A copy, since the action may replace itself.
            current(slot);
    });
}
} // namespace Vessalin
