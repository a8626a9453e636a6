#pragma once

#include "DataManager/Models/ItemUse.h"
#include "DataManager/Models/User.h"
#include "Engine/SceneObject.h"

namespace Vessalin
{
/// Uses one unit of a stack: asks, has a target picked, sends the request and mirrors its effects in the store.
class ItemUsageManager : public SceneObject, public Single<ItemUsageManager>
{
public:
    void UseItem(const Ptr<UserItem>& item);

    /// For a header that shows the stat; raised once the stats service has the new value.
    Event<> OnEnergyRestored;
    Event<> OnMoraleRestored;

private:
    Task<> UseItemInternal(Ptr<UserItem> item, Ptr<const ItemData> data);
    Task<> ConsumeItem(Ptr<UserItem> item, std::optional<std::string> targetFamiliarId);
    void HandleEffects(const ItemUseResponse& response);
    Task<> HandleEnergyEffect(int newValue);
    Task<> HandleMoraleEffect(int newValue);
};
} // namespace Vessalin
