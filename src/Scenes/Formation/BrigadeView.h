#pragma once

#include "Scenes/Formation/BrigadeSlotViewBase.h"

namespace Vessalin
{
/// Draws a brigade on any screen, one tile for each front slot:
///
///     brigadeView->Render(BrigadeRenderMapper::FromFormation(BrigadeRuntimeState::TryBuild(*brigade)));
class BrigadeView : public SceneObject
{
public:
    using SlotAction = std::function<void(const BrigadeRenderSlot&)>;
    using SlotViews = std::vector<std::shared_ptr<BrigadeSlotViewBase>>;

    /// Replaces the tiles at once, and completes when all have loaded their characters.
    Task<> Render(BrigadeRenderState shown);
    const BrigadeRenderState& State() const { return state; }
    /// In drawing order.
    const SlotViews& GetSlots() const { return slotViews; }

    SlotAction OnSlotClicked;
    SlotAction OnSlotLongPressed;
    // These take effect at the next drawing.
    bool isMirrored = Setting("isMirrored", false);
    bool allowInteraction = Setting("allowInteraction", true);
    bool isBattleView = Setting("isBattleView", false);
    bool fullHealth = Setting("fullHealth", false);

private:
    std::shared_ptr<BrigadeSlotViewBase> CreateSlotView();
    void Forward(Event<BrigadeRenderSlot>& event, const SlotAction& action);

    Element slotParent = Bind("slotParent");
    Template slotPrefab = Bind("slotPrefab");
    BrigadeRenderState state;
    SlotViews slotViews;
};
} // namespace Vessalin
