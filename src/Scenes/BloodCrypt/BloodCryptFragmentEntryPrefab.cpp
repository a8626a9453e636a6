/*
 * Shows a soul fragment with its price and balance, and passes the typed quantity to the exchange
 * callback. Setup fills in the texts before it waits for the image, so they don't depend on the
 * loading.
 */
#include "Scenes/BloodCrypt/BloodCryptFragmentEntryPrefab.h"

#include "DataManager/MediaManager.h"
#include "DataManager/StaticDataManager.h"
#include "Engine/Strings.h"

namespace Vessalin
{
REGISTER_SCENE_OBJECT(BloodCryptFragmentEntryPrefab);

void BloodCryptFragmentEntryPrefab::OnCreated()
{
    exchangeButton.OnClick(this, &BloodCryptFragmentEntryPrefab::OnExchangeClicked);
}

Task<> BloodCryptFragmentEntryPrefab::Setup(BloodCryptSoulFragment fragment)
{
    fragmentNameText.SetText(fragment.name);
    priceText.SetText(fmt::format("{} Relics each", fragment.exchangePrice));
    balanceText.SetText(fmt::format("Balance: {}", fragment.balance));
    quantityInput.SetValueWithoutNotify("1");

    // The fragment's id doubles as an item id here, which is how its image is found.
    const auto item = StaticDataManager::Instance()->Items().Get(fragment.id);
    itemImage.SetSprite(co_await MediaManager::Instance()->LoadItemSpriteAsSprite(item));
}

Task<> BloodCryptFragmentEntryPrefab::OnExchangeClicked()
{
    exchangeButton.SetInteractable(false);
    // A quantity that cannot be read as a number counts as 1. The button stays disabled until the
    // callback's task is done.
    co_await onExchangeClick(Strings::ParseInt(quantityInput.Value()).value_or(1));
    exchangeButton.SetInteractable(true);
}
} // namespace Vessalin
