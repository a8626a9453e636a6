#pragma once

#include <string>
#include <vector>

namespace Sandbox
{
/// An uncompressed zip archive of the given names and contents, whatever the names are.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries);
std::string MakeGzip(const std::string& text);
} // namespace Sandbox
