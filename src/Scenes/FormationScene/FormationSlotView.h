#pragma once

#include "Scenes/Formation/BrigadeSlotViews.h"

namespace Vessalin
{
/// A tile of the formation editor. It only reports what the player does to it.
class FormationSlotView : public PlaceholderSlotView
{
    /// The layout places the tile.
    void PositionSlot(const BrigadeRenderSlot&) override {}
    void OnSlotClicked(const BrigadeRenderSlot&) override;
    void OnSlotLongPressed(const BrigadeRenderSlot&) override;
    void OnDragBegin(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void OnDropReceived(const PointerEvent& event) final;
};
} // namespace Vessalin
