#pragma once

#include "Scenes/Formation/BrigadeSlotViewBase.h"

namespace Vessalin
{
/// Portrait and health.
class BrigadeSlotView : public BrigadeSlotViewBase
{
};

/// Portrait and level, in full colour whatever the character's health.
class BrigadePreviewSlotView : public BrigadeSlotViewBase
{
public:
    Task<> Setup(BrigadeRenderSlot shown) override;

protected:
    void HandleEmptySlot() override;
    void UpdateVisualState(const PlayerCharacter&) override {}

private:
    Label levelText = Bind("levelText");
};

/// A preview that stands for a slot of a formation, and shows a placeholder while that is empty.
class PlaceholderSlotView : public BrigadePreviewSlotView
{
public:
    using BrigadePreviewSlotView::Setup;
    Task<> Setup(FormationSlot shown, std::optional<BrigadeAssignment> assignment);

    FormationSlot formationSlot;

private:
    Sprite placeholderSprite = Sprite::Named(Setting<std::string>("placeholder", "Brigade/Vacant"));
};

class EnemyFormationSlotView : public PlaceholderSlotView
{
    float FrontY() const override { return 240; }
    float BackY() const override { return 120; }
};
} // namespace Vessalin
