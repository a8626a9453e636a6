#pragma once

#include "Engine/DateTime.h"

namespace Vessalin
{
/// Such as "3 day(s) ago", and never less than a minute. No login counts as one just now.
std::string GetLastLoginText(std::optional<DateTime> lastLogin, DateTime now);
} // namespace Vessalin
