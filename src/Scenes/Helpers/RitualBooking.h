#pragma once

#include "Scenes/Helpers/RitualSelection.h"

namespace Vessalin
{
/// Books a ritual that the backend has done, in one save: the `consumed` characters are gone, the gold is paid, and
/// `result`, when there is one, is stored.
void BookRitual(const std::vector<std::string>& consumed, int cost, Ptr<PlayerCharacter> result);
/// The seeds are the consumed characters, and the selection's cost is paid.
void BookRitual(const RitualSelection& sent, Ptr<PlayerCharacter> result);
} // namespace Vessalin
