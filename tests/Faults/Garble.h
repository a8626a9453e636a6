#pragma once

#include <random>
#include <string>

namespace Vessalin
{
/// Spoils one thing in a reply, as a faulty backend would: a value of the wrong type, a null, a missing key or an
/// id that nothing has. A body that is no JSON, such as an archive, is cut short instead.
std::string Garble(const std::string& body, std::mt19937& random);
} // namespace Vessalin
