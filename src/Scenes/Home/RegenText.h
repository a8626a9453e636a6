#pragma once

#include "DataManager/Models/User.h"

namespace Vessalin
{
/// How long the stat needs to be full, in hours and minutes. Empty for one that does not regenerate.
std::string GetRegenText(const UserStat& stat, DateTime now);
} // namespace Vessalin
