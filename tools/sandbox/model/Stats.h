#pragma once

#include "sandbox/World.h"

/// The table "stats", whose rows are the records that the client is sent.
namespace Sandbox::Stats
{
inline constexpr auto Energy = "ENERGY";
inline constexpr auto Morale = "MORALE";
/// Its value is always its maximum.
inline constexpr auto Capacity = "CHARACTERCOUNT";

/// Gives a new account its three stats, all full.
void Open(World& world, const std::string& accountId);
/// The stat, regenerated up to now.
Json& Get(World& world, const std::string& accountId, const std::string& name);
/// Refuses when there is too little.
void Spend(World& world, const std::string& accountId, const std::string& name, int amount);
/// Stops at the maximum.
void Restore(World& world, const std::string& accountId, const std::string& name, int amount);
void SetCapacity(World& world, const std::string& accountId, int capacity);
} // namespace Sandbox::Stats
