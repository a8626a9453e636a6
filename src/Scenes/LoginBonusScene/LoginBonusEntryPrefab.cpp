/*
 * Fills one row of the login calendar. Setup writes the day, state and button at once, then starts
 * one of two coroutines: ShowCharacter for a reward without an item id, ShowItem for the others.
 * Each writes name, amount and frame first and awaits the picture last, so the row is readable
 * while the picture loads. An id unknown to the static data leaves those parts as they were.
 */
#include "Scenes/LoginBonusScene/LoginBonusEntryPrefab.h"

#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "Scenes/CharacterView/SpriteLookups.h"

namespace Vessalin
{
namespace
{
const char* ButtonTextOf(LoginBonusState state)
{
    if (state == LoginBonusState::Claimable)
        return "Claim";
    return state == LoginBonusState::Claimed ? "Claimed" : "Locked";
}
} // namespace

REGISTER_SCENE_OBJECT(LoginBonusEntryPrefab);

void LoginBonusEntryPrefab::Setup(const LoginBonusReward& reward, std::function<void()> onButtonClick)
{
    dayText.SetText(fmt::format("Day {}", reward.day));
    Self().Set("claimed", reward.state == LoginBonusState::Claimed);
    claimButton.SetText(ButtonTextOf(reward.state));
    claimButton.SetInteractable(reward.state == LoginBonusState::Claimable);
    // The callback is moved into the handler, which keeps it for as long as the button may be
    // tapped.
    claimButton.OnClick(this, [this, claim = std::move(onButtonClick)] {
        // Disabled before the claim starts, so that a second tap during the request cannot send
        // another.
        claimButton.SetInteractable(false);
        claim();
    });

    if (reward.item_id.empty())
        ShowCharacter(reward.characterData_id);
    else
        ShowItem(reward.item_id, reward.amount);
}

Task<> LoginBonusEntryPrefab::ShowCharacter(std::string characterDataId)
{
    const auto character = StaticDataManager::Instance()->Characters().Get(characterDataId);
    if (!character)
        co_return;
    entryNameText.SetText(character->name);
    amountText.SetText("x1");
    frameImage.SetSprite(RarityImages::Instance()->GetRaritySprite(character->rarity));
    characterImage->SetSprite(co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(character));
}

Task<> LoginBonusEntryPrefab::ShowItem(std::string itemId, int amount)
{
    const auto item = StaticDataManager::Instance()->Items().Get(itemId);
    if (!item)
        co_return;
    entryNameText.SetText(item->item_name);
    amountText.SetText(fmt::format("x{}", amount));
    frameImage.SetSprite(MediaManager::Instance()->frameSprite);
    itemImage.SetSprite(co_await MediaManager::Instance()->LoadItemSpriteAsSprite(item));
}
} // namespace Vessalin
