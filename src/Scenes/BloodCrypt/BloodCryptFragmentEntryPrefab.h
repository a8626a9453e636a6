/*
 * Lays out a row with a soul fragment's picture, name, price and balance, a quantity field and a
 * button; the exchange itself is left to the owner, through a callback that returns a task.
 */
#pragma once

#include "DataManager/Models/BloodCrypt.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Exchanges relics for one path's soul fragments.
class BloodCryptFragmentEntryPrefab : public SceneObject
{
public:
    Task<> Setup(BloodCryptSoulFragment fragment);

    // BloodCryptSceneController sets this before it calls Setup.
    std::function<Task<>(int quantity)> onExchangeClick;

private:
    void OnCreated() override;
    Task<> OnExchangeClicked();

    Picture itemImage = Bind("itemImage");
    Label fragmentNameText = Bind("fragmentNameText");
    Label priceText = Bind("priceText");
    Label balanceText = Bind("balanceText");
    TextField quantityInput = Bind("quantityInput");
    Button exchangeButton = Bind("exchangeButton");
};
} // namespace Vessalin
