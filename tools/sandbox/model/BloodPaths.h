#pragma once

#include "sandbox/World.h"

/// The blood-linked paths, each a line of familiars that evolve into one another.
namespace Sandbox::BloodPaths
{
/// The item that the familiars of a path are grown with.
std::string FragmentOf(const std::string& path);
/// Refuses a familiar that is not blood-linked.
std::string PathOf(const Json& type);
/// Every stage of a path, the first one first.
Json DescribeStages(const std::string& path);
} // namespace Sandbox::BloodPaths
