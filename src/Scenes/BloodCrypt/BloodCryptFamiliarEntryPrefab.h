#pragma once

#include "DataManager/Models/BloodCrypt.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class ZoomedHeadUI;

/// One path of the crypt: buys its familiar, or opens the trees of the one already owned.
class BloodCryptFamiliarEntryPrefab : public SceneObject
{
public:
    /// For an entry that has a starting character.
    Task<> Setup(BloodCryptEntry entry, std::string relicName);

    std::function<Task<>(const std::string& characterDataId)> onPurchaseClick;
    std::function<void(const std::string& characterId)> onUpgradeClick;

private:
    void OnCreated() override;
    Task<> OnPurchaseClicked();

    Ref<ZoomedHeadUI> characterImage = Bind("characterImage");
    Label entryNameText = Bind("entryNameText");
    Label stageText = Bind("stageText");
    Label priceText = Bind("priceText");
    Button purchaseButton = Bind("purchaseButton");
    std::string startingCharacterId;
    std::string ownedCharacterId;
    bool owned = false;
};
} // namespace Vessalin
