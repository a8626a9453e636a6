/*
 * Declares a calendar row that is filled through Setup alone: the caller hands over the reward and
 * what a tap should do, and the row knows nothing of the request behind it.
 */
#pragma once

#include "Scenes/LoginBonusScene/LoginBonusResponse.h"
#include "Scenes/etc/ZoomedHeadUI.h"

namespace Vessalin
{
/// The row of one day. Its button works once.
class LoginBonusEntryPrefab : public SceneObject
{
public:
    void Setup(const LoginBonusReward& reward, std::function<void()> onButtonClick);

private:
    // Both take their id by value, because a suspended coroutine may outlive the reward given to
    // Setup.
    Task<> ShowCharacter(std::string characterDataId);
    Task<> ShowItem(std::string itemId, int amount);

    Picture frameImage = Bind("frameImage");
    Ref<ZoomedHeadUI> characterImage = Bind("characterImage");
    Picture itemImage = Bind("itemImage");
    Label entryNameText = Bind("entryNameText");
    Label dayText = Bind("dayText");
    Label amountText = Bind("amountText");
    Button claimButton = Bind("claimButton");
};
} // namespace Vessalin
