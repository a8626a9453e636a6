/*
 * Turns gestures on a tile into calls on the editor: a click passes this tile's slot and a drop
 * asks for a swap. A long press shows the character's card, and dragging by itself only sets a
 * flag on the tile.
 */
#include "Scenes/FormationScene/FormationSlotView.h"

#include "Scenes/CharacterView/CharacterView.h"
#include "Scenes/FormationScene/FormationEditorController.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(FormationSlotView);

void FormationSlotView::OnSlotClicked(const BrigadeRenderSlot&)
{
    FormationEditorController::Instance()->OnSlotClicked(formationSlot);
}

void FormationSlotView::OnSlotLongPressed(const BrigadeRenderSlot&)
{
    if (playerCharacter)
        ShowCharacterCard(*playerCharacter);
}

void FormationSlotView::OnDragBegin(const PointerEvent&)
{
    Self().Set("dragging", true);
}

void FormationSlotView::OnRelease(const PointerEvent&)
{
    Self().Set("dragging", false);
}

void FormationSlotView::OnDropReceived(const PointerEvent& event)
{
    // A drop of something other than a tile, or of a tile on itself, is ignored.
    if (const auto* source = event.dragged.Carried<FormationSlotView>(); source && source != this)
        FormationEditorController::Instance()->SwapSlots(source->formationSlot, formationSlot);
}
} // namespace Vessalin
