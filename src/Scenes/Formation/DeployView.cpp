/*
 * Fills a panel with a front character and its reserve, one item for each slot that is not empty.
 * A tap on an item's button passes its slot to OnAssignRequested and closes the panel, which also
 * starts out closed.
 */
#include "Scenes/Formation/DeployView.h"

#include "Scenes/Formation/DeployViewItem.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(DeployView);

void DeployView::OnCreated()
{
    cancelButton.OnClick(this, &DeployView::Close);
    Close();
}

void DeployView::Show(const BrigadeRenderSlot& activeSlot, const BrigadeRenderSlot& reserveSlot)
{
    Self().Show();
    content.DestroyChildren();
    CreateItem(activeSlot, true);
    CreateItem(reserveSlot, false);
    noReserveText.SetActive(reserveSlot.IsEmpty());
}

void DeployView::Close()
{
    content.DestroyChildren();
    Self().Hide();
}

void DeployView::CreateItem(const BrigadeRenderSlot& slot, bool isActive)
{
    if (slot.IsEmpty())
        return;
    const auto item = Instantiate<DeployViewItem>(deployViewItemPrefab, content);
    // Captures the slot by value, since the click may come after the caller's reference is gone.
    item->assignButton.OnClick(this, [this, slot] { Assign(slot); });
    item->Setup(slot.playerCharacterId, isActive);
}

void DeployView::Assign(const BrigadeRenderSlot& slot)
{
    // The request comes before Close, because the slot belongs to the button's handler and Close
    // destroys the items.
    if (const auto request = OnAssignRequested)
        request(slot);
    Close();
}
} // namespace Vessalin
