#pragma once

#include <string>
#include <string_view>

namespace Vessalin
{
/// Writes one of the files that mirror a store. One that cannot be written keeps its last content and the store its
/// change, and the player is told; the next save writes the whole file again, and so catches up.
/// False when the file could not be written.
bool SaveMirrorFile(const std::string& path, std::string_view content);
} // namespace Vessalin
