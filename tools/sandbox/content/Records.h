#pragma once

#include "sandbox/World.h"

#include <vector>

/// Turns the compact tables into full static records.
namespace Sandbox::Content
{
std::vector<Json> ReadCharacters();
std::vector<Json> ReadSkills();
std::vector<Json> ReadItems();
} // namespace Sandbox::Content
