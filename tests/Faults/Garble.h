#pragma once

#include <random>
#include <string>

namespace Vessalin
{
/// Spoils one thing in a reply, as a faulty backend would: a value of the wrong type, a null, a missing key, an
/// id that nothing has or a number far out of the usual range. A body that is no JSON, such as an archive, is cut short
/// instead.
std::string Garble(const std::string& body, std::mt19937& random);
} // namespace Vessalin
