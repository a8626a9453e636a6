#pragma once

#include "Engine/SceneObject.h"
#include "Scenes/Formation/BrigadeRenderState.h"

namespace Vessalin
{
/// The panel that offers to exchange a front character with its reserve.
class DeployView : public SceneObject
{
public:
    /// For the reserve slot see `BrigadeRenderState::ReserveOf`.
    void Show(const BrigadeRenderSlot& activeSlot, const BrigadeRenderSlot& reserveSlot);
    void Close();

    /// Receives the reserve slot whose character is to move to the front.
    std::function<void(const BrigadeRenderSlot&)> OnAssignRequested;

private:
    void OnCreated() override;
    void CreateItem(const BrigadeRenderSlot& slot, bool isActive);
    void Assign(const BrigadeRenderSlot& slot);

    Button cancelButton = Bind("cancelButton");
    Element content = Bind("content");
    Element noReserveText = Bind("noReserveText");
    Template deployViewItemPrefab = Bind("deployViewItemPrefab");
};
} // namespace Vessalin
