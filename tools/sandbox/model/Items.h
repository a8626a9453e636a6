#pragma once

#include "sandbox/World.h"
#include "sandbox/content/Content.h"

/// The table "items", whose rows are the stacks that the client is sent: one for each type that an account holds.
/// A type is given by its id or its name, such as `Content::Gold`.
namespace Sandbox::Items
{
/// Null when the account holds none.
Json* Find(World& world, const std::string& accountId, const std::string& type);
/// Refuses with 404 unless that account owns the stack.
Json& Owned(World& world, const std::string& accountId, const std::string& stackId);
int Count(World& world, const std::string& accountId, const std::string& type);

/// Returns the whole stack. With an empty account it is always a new one, as suits the wagon.
Json& Grant(World& world, const std::string& accountId, const std::string& type, int count);
/// Refuses when the account holds too few. A stack that runs out is erased, but for gold.
void Spend(World& world, const std::string& accountId, const std::string& type, int count);
} // namespace Sandbox::Items
