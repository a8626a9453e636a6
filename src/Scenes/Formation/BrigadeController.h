#pragma once

#include "Scenes/Formation/BrigadeView.h"
#include "Scenes/Formation/DeployView.h"

namespace Vessalin
{
/// Shows one of the player's brigades, by its id, in `brigadeView`.
class BrigadeControllerBase : public SceneObject
{
public:
    /// A brigade that cannot be had leaves the drawing as it is.
    virtual Task<> LoadBrigade(std::string id);

protected:
    virtual void HandleSlotClicked(const BrigadeRenderSlot&) {}
    virtual void HandleSlotLongPressed(const BrigadeRenderSlot&) {}

    Ref<BrigadeView> brigadeView = Bind("brigadeView");
};

/// The campaign's brigade panel, `BrigadePanel` in QML: a tap opens a card, a long press the swap panel.
class BrigadeController : public BrigadeControllerBase, public Single<BrigadeController>
{
public:
    Task<> Load(std::string id);
    /// Shows what has changed in the store since.
    Task<> Refresh();
    Task<> Swap(BrigadeRenderSlot slot);

private:
    void OnCreated() override;
    void HandleSlotClicked(const BrigadeRenderSlot& slot) override;
    void HandleSlotLongPressed(const BrigadeRenderSlot& slot) override;
    Task<> ShowCharacterView(std::string characterId);

    Ref<DeployView> deployView = Bind("deployView");
    std::string brigadeId;
};
} // namespace Vessalin
