/*
 * Adds to the basic tile a level label and, for formation slots, a placeholder picture. Both build
 * on the base Setup and do their own part once it has finished, since it hides and refills the
 * tile.
 */
#include "Scenes/Formation/BrigadeSlotViews.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BrigadeSlotView);
REGISTER_SCENE_OBJECT(BrigadePreviewSlotView);
REGISTER_SCENE_OBJECT(EnemyFormationSlotView);

Task<> BrigadePreviewSlotView::Setup(BrigadeRenderSlot shown)
{
    co_await BrigadeSlotViewBase::Setup(std::move(shown));
    // The base may have returned early without a character; the label then stays blank, as
    // HandleEmptySlot left it.
    if (playerCharacter && characterData)
        levelText.SetText(fmt::format("LV{}", playerCharacter->level));
}

void BrigadePreviewSlotView::HandleEmptySlot()
{
    BrigadeSlotViewBase::HandleEmptySlot();
    levelText.SetText("");
}

Task<> PlaceholderSlotView::Setup(FormationSlot shown, std::optional<BrigadeAssignment> assignment)
{
    formationSlot = shown;
    auto renderSlot = BrigadeRenderMapper::FromSlot(shown, assignment);
    renderSlot.alive = false; // No health bar.
    co_await Setup(std::move(renderSlot));
    // An assigned character that failed to load leaves the tile blank, so that the slot does not
    // look vacant.
    if (assignment)
        co_return;
    characterImage.SetSprite(placeholderSprite);
    characterImage.SetColor({});
    characterImage.Show();
}
} // namespace Vessalin
