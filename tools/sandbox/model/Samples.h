#pragma once

#include "sandbox/World.h"

namespace Sandbox::Samples
{
/// Adds the other players, unless the world has them.
void SeedOnce(World& world);
/// Stocks a new account so that it can try everything: a hero, a full brigade, a roster and every item.
void Enrich(World& world, const std::string& accountId);
} // namespace Sandbox::Samples
