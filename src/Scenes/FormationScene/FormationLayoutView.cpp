/*
 * Lays out the brigade being edited as two rows of tiles and keeps its name field in step with the
 * edit state. Each render rebuilds the tiles from the formation's slots and takes each slot's
 * character from the edit state. Button presses and finished name edits go to
 * FormationEditorController, so nothing is decided here.
 */
#include "Scenes/FormationScene/FormationLayoutView.h"

#include "Scenes/FormationScene/FormationEditorController.h"
#include "Scenes/FormationScene/FormationSlotView.h"

#include <algorithm>

namespace Vessalin
{
REGISTER_SCENE_OBJECT(FormationLayoutView);

// Yields the offset from the row's centre. Three tiles 200 wide in an area of 1000 stand 240
// apart, at -240, 0 and 240; six would need 1400, so they close up to 160 apart and run from -400
// to 400.
float FormationLayoutView::TileX(int index, int count, float tileWidth, float areaWidth)
{
    constexpr float WidestGap = 40;
    // Also keeps the division by gaps below from meeting zero.
    if (count < 2)
        return 0;
    const auto gaps = static_cast<float>(count - 1);
    return std::min(tileWidth + WidestGap, (areaWidth - tileWidth) / gaps) * (static_cast<float>(index) - gaps / 2);
}

void FormationLayoutView::OnCreated()
{
    autoButton.OnClick(this, [] { FormationEditorController::Instance()->AutoAssign(); });
    brigadeNameText.On("finished", this, &FormationLayoutView::OnBrigadeNameEndEdit);
}

void FormationLayoutView::OnBrigadeNameEndEdit()
{
    const auto editor = FormationEditorController::Instance();
    editor->RenameBrigade(brigadeNameText.Value());
    // Shows the name that the edit state holds after the rename, whatever was typed.
    ShowName(editor->CurrentEditState());
}

void FormationLayoutView::ShowName(const Ptr<FormationEditState>& state)
{
    brigadeNameText.SetValueWithoutNotify(state ? state->name : "");
}

void FormationLayoutView::RenderFormation(const Ptr<const FormationData>& formation,
                                          const Ptr<FormationEditState>& state)
{
    slotParent.DestroyChildren();
    ShowName(state);
    formationImage.SetSprite(formation ? formation->GetSprite() : Sprite());
    if (!state)
        noticeText.SetText("You have no brigade yet. Add one from the list above.");
    else if (!formation)
        noticeText.SetText("This brigade's formation is not available.");
    else
    {
        noticeText.SetText("");
        RenderRow(formation->formation, *state, true);
        RenderRow(formation->formation, *state, false);
    }
}

void FormationLayoutView::RenderRow(const FormationWithSlots& formation, const FormationEditState& state, bool front)
{
    // TileX needs the row's total before the first tile is placed; index counts only this row's
    // slots.
    const auto count = static_cast<int>(std::ranges::count(formation.slots, front, &FormationSlot::is_active));
    for (int index = 0; const auto& slot : formation.slots)
    {
        if (slot.is_active != front)
            continue;
        const auto view = Instantiate<FormationSlotView>(slotPrefab, slotParent);
        const auto& tile = view->Self();
        tile.SetPosition({TileX(index++, count, tile.Size().x, slotParent.Size().x), front ? FrontRowY : BackRowY});
        view->Setup(slot, state.AssignmentOf(slot));
    }
}
} // namespace Vessalin
