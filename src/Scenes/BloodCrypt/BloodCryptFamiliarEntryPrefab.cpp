/*
 * Shows one familiar of the crypt with its price and a button that either buys or upgrades. Setup
 * notes the ids and whether the familiar is owned, and a click uses these to choose between the
 * two callbacks. Both callbacks are set from outside and must be in place before a click needs
 * them.
 */
#include "Scenes/BloodCrypt/BloodCryptFamiliarEntryPrefab.h"

#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "DataManager/UserDataManager.h"
#include "Scenes/etc/ZoomedHeadUI.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BloodCryptFamiliarEntryPrefab);

void BloodCryptFamiliarEntryPrefab::OnCreated()
{
    purchaseButton.OnClick(this, &BloodCryptFamiliarEntryPrefab::OnPurchaseClicked);
}

Task<> BloodCryptFamiliarEntryPrefab::Setup(BloodCryptEntry entry, std::string relicName)
{
    // value() throws when there is no starting character. The reference stays valid across the
    // wait below, because entry is the coroutine's own copy.
    const auto& start = entry.startingCharacter.value();
    startingCharacterId = start.id;
    ownedCharacterId = entry.ownedCharacterId;
    owned = entry.owned;

    entryNameText.SetText(start.name);
    stageText.SetText(start.stage ? fmt::format("{} — Stage {}", start.rarity, *start.stage) : start.rarity);
    priceText.SetText(fmt::format("{} {}", entry.bloodRelicPrice, relicName));
    purchaseButton.SetText(owned ? "Upgrade" : "Purchase");
    purchaseButton.SetSelected(owned);

    const auto familiar = UserDataManager::Instance()->GetCharacter(ownedCharacterId);
    // An owned familiar is pictured as the type it has now, otherwise as the starting type.
    const auto shown =
        StaticDataManager::Instance()->Characters().Get(familiar ? familiar->character_data_id : start.id);
    characterImage->SetSprite(co_await MediaManager::Instance()->LoadCharacterSpriteAsSprite(shown));
}

Task<> BloodCryptFamiliarEntryPrefab::OnPurchaseClicked()
{
    if (owned)
    {
        if (!ownedCharacterId.empty())
            onUpgradeClick(ownedCharacterId);
        co_return;
    }
    // Disabled while the purchase runs, so a second click cannot start another.
    purchaseButton.SetInteractable(false);
    co_await onPurchaseClick(startingCharacterId);
    purchaseButton.SetInteractable(true);
}
} // namespace Vessalin
