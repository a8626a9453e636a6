/*
 * Keeps an account's items as one stack per type. Grant is the single place where a count changes:
 * Spend checks the amount and then grants it negatively. Rows store the type's id, so a name is
 * resolved through the content before stacks are compared.
 */
#include "sandbox/model/Items.h"

namespace Sandbox::Items
{
Json* Find(World& world, const std::string& accountId, const std::string& type)
{
    const auto& typeId = Content::Item(type).at("id");
    for (Json* stack : world.Where("items", "user_id", accountId))
    {
        if (stack->at("item_data_id") == typeId)
            return stack;
    }
    return nullptr;
}

Json& Owned(World& world, const std::string& accountId, const std::string& stackId)
{
    return world.OwnedRow("items", stackId, "Item", accountId);
}

int Count(World& world, const std::string& accountId, const std::string& type)
{
    const Json* stack = Find(world, accountId, type);
    return stack ? stack->at("count").get<int>() : 0;
}

Json& Grant(World& world, const std::string& accountId, const std::string& type, int count)
{
    Json* stack = accountId.empty() ? nullptr : Find(world, accountId, type);
    if (!stack)
        return world.Insert("items",
                            {{"user_id", accountId}, {"item_data_id", Content::Item(type).at("id")}, {"count", count}});
    (*stack)["count"] = stack->at("count").get<int>() + count;
    return *stack;
}

void Spend(World& world, const std::string& accountId, const std::string& type, int count)
{
    // The type may have come as an id, while the message and the test for gold need the name.
    const std::string name = Content::Item(type).at("item_name");
    // A negative amount would pass the check below and then add items.
    if (count < 0)
        throw Refusal("An amount cannot be negative", 422);
    // Checked before anything changes, so a refusal leaves the stack as it was.
    if (Count(world, accountId, type) < count)
        throw Refusal("Not enough " + name);
    const auto& stack = Grant(world, accountId, type, -count);
    // Spending 5 of 5 erases the stack, whereas gold stays as a row with a count of 0.
    if (stack.at("count") == 0 && name != Content::Gold)
        world.Table("items").erase(stack.at("id").get<std::string>());
}
} // namespace Sandbox::Items
