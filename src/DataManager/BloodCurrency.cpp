/*
 * Looks the stack up by item type, or makes one owned by the loaded user, or by an empty id
 * without one, then stores the new count.
 */
#include "DataManager/BloodCurrency.h"

#include "DataManager/UserDataManager.h"

namespace Vessalin
{
void SetBloodCurrencyBalance(const std::string& itemDataId, int balance)
{
    const auto store = UserDataManager::Instance();
    auto stack = store->GetItemByDataId(itemDataId);
    if (!stack)
        stack = std::make_shared<UserItem>(UserItem{itemDataId, store->User() ? store->User()->id : "", itemDataId});
    stack->count = balance;
    store->AddOrUpdateItem(stack);
}
} // namespace Vessalin
