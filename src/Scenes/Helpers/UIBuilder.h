#pragma once

#include "Scenes/Helpers/BaseSelectionController.h"

namespace Vessalin
{
namespace UIBuilder
{
/// Registers a tile for each owned character that the ritual offers, and marks them all. `flow` names the ritual
/// in the log.
void Build(std::string_view flow, BaseSelectionController& controller);
} // namespace UIBuilder
} // namespace Vessalin
