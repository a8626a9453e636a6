#pragma once

#include <string>
#include <string_view>

namespace Vessalin::GzipHelper
{
/// Throws for data that is not gzip, or is cut off.
std::string Decompress(std::string_view gzipData);
} // namespace Vessalin::GzipHelper
