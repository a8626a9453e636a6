/*
 * Shows a received item in a popup and waits for the player to dismiss it. ShowItemsReceived
 * creates the popup, fills it through Setup, waits for Close and destroys it.
 */
#include "Scenes/Items/ItemView.h"

#include "DataManager/AudioManager.h"
#include "Scenes/Items/ItemIcon.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(ItemView);

void ItemView::OnCreated()
{
    okButton.OnClick(this, &ItemView::Close);
}

Task<> ItemView::Setup(std::optional<UserItem> oldItem, UserItem newItem)
{
    const auto data = FindItemData(newItem.item_data_id);
    if (!data)
    {
        // Completes the task that ShowItemsReceived awaits next, so an unknown item does not leave
        // it waiting.
        Close();
        co_return;
    }
    nameText.SetText(data->item_name);
    descriptionLabel.SetText(data->description);
    oldCountLabel.SetNumber(oldItem ? oldItem->count : 0);
    newCountLabel.SetNumber(newItem.count);
    AudioManager::Instance()->PlaySfx(SfxId::Reward);
    co_await icon->Show(data);
}

void ItemView::Close()
{
    Self().Hide();
    closed.Complete();
}

Task<> ShowItemsReceived(std::optional<UserItem> oldItem, UserItem newItem)
{
    if (CallerIsRemoved())
        co_return;
    const auto popup = Instantiate<ItemView>(Template::Named("ItemView"), Scenes::Root());
    // Destroys the popup on every way out, including an exception from Setup.
    const Finally destroy([&popup] { popup->Destroy(); });
    co_await popup->Setup(std::move(oldItem), std::move(newItem));
    co_await popup->WaitForClose();
}
} // namespace Vessalin
