#pragma once

#include <string>

namespace Vessalin
{
/// Sets the player's count of relics or of a soul fragment to the backend's balance. A stack that the store lacks
/// is made, under the id of its item type until the next sync.
void SetBloodCurrencyBalance(const std::string& itemDataId, int balance);
} // namespace Vessalin
