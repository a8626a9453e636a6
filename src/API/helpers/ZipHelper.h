#pragma once

#include <string>
#include <string_view>

namespace Vessalin::ZipHelper
{
/// Writes the archive's files under `extractPath`, skipping entries that would lie outside it. The archive is
/// read and checked whole first: a damaged one throws and writes nothing.
void Extract(std::string_view zipData, const std::string& extractPath);
} // namespace Vessalin::ZipHelper
