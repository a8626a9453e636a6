#pragma once

#include "Scenes/Helpers/BaseSelectionController.h"

namespace Vessalin
{
namespace UIBuilder
{
/// Registers a tile for each owned character that the ritual offers, and marks them all.
void Build(BaseSelectionController& controller);
} // namespace UIBuilder
} // namespace Vessalin
