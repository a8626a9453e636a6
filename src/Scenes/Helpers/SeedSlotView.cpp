/*
 * Fills a slot with a character or an item stack and passes taps on a filled slot to the
 * controller given to Init. Both setters clear the slot first, so it never holds a character and
 * an item at once.
 */
#include "Scenes/Helpers/SeedSlotView.h"

#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "Scenes/Helpers/SpawnView.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(SeedSlotView);

void SeedSlotView::Init(ISeedSlotController& controller)
{
    // The controller is held by reference and must outlive this handler.
    button.OnClick(this, [this, &controller] {
        if (character || item)
            controller.DeselectSeed(this, character);
    });
}

void SeedSlotView::SetCharacter(const Candidate& seed)
{
    Clear();
    if (!seed)
        return;
    character = seed;
    button.SetText(seed.data->name);
    ShowCandidate(*characterImage, seed);
}

Task<> SeedSlotView::SetItem(Ptr<const UserItem> stack)
{
    Clear();
    if (!stack)
        co_return;
    const auto data = StaticDataManager::Instance()->Items().Get(stack->item_data_id);
    if (!data)
    {
        Log::Error("Missing ItemData for item_data_id '{}'; skipping slot.", stack->item_data_id);
        co_return;
    }

    item = stack;
    button.SetText(data->item_name);
    const auto icon = co_await MediaManager::Instance()->LoadItemSpriteAsSprite(data);
    // The slot may have been cleared or refilled while the sprite loaded, so a late icon is
    // dropped.
    if (item == stack)
        itemImage.SetSprite(icon);
}

void SeedSlotView::Clear()
{
    character = {};
    item = nullptr;
    button.SetText("");
    characterImage->Clear();
    itemImage.SetSprite({});
}
} // namespace Vessalin
