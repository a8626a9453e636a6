#pragma once

#include "DataManager/Models/PlayerCharacter.h"
#include "DataManager/Models/User.h"
#include "DataManager/Models/Wagon.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
class GoodsIcon;

/// One row of the wagon.
class WagonEntryPrefab : public SceneObject
{
public:
    /// Ends when the reward has been fetched. A row whose reward could not be stays blank, and can still be claimed.
    Task<> Setup(WagonEntry entry, std::function<void()> onButtonClick);
    /// Books the reward that the backend has handed over, once only, and shows it until the player closes it.
    Task<> Claim();

private:
    Task<bool> FetchCharacter(std::string id);
    Task<bool> FetchItem(std::string id);

    Ref<GoodsIcon> icon = Bind("icon");
    Label entryNameText = Bind("entryNameText");
    Label amountText = Bind("amountText");
    Label originText = Bind("originText");
    Label dateText = Bind("dateText");
    Button button = Bind("claimButton");
    Ptr<PlayerCharacter> character;
    Ptr<UserItem> userItem;
};
} // namespace Vessalin
