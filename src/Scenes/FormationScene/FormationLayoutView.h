#pragma once

#include "Scenes/FormationScene/FormationEditState.h"
#include "Scenes/FormationScene/FormationManager.h"

namespace Vessalin
{
/// Draws the brigade being edited: its name, its formation's picture, and a row each of front and reserve tiles.
class FormationLayoutView : public SceneObject
{
public:
    /// Where tile `index` of `count` stands in a centred row that is never wider than the area.
    static float TileX(int index, int count, float tileWidth, float areaWidth);

    /// Without a formation or without a brigade there are no tiles.
    void RenderFormation(const Ptr<const FormationData>& formation, const Ptr<FormationEditState>& state);

private:
    static constexpr float FrontRowY = 360;
    static constexpr float BackRowY = 0;

    void OnCreated() override;
    void OnBrigadeNameEndEdit();
    void ShowName(const Ptr<FormationEditState>& state);
    void RenderRow(const FormationWithSlots& formation, const FormationEditState& state, bool front);

    Template slotPrefab = Bind("slotPrefab");
    Element slotParent = Bind("slotParent");
    Picture formationImage = Bind("formationImage");
    TextField brigadeNameText = Bind("brigadeNameText");
    Button autoButton = Bind("autoButton");
    Label noticeText = Bind("noticeText");
};
} // namespace Vessalin
