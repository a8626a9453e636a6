#pragma once

#include "Engine/Task.h"

#include <string>
#include <string_view>

namespace Vessalin
{
/// Writes one of the files that mirror a store. One that cannot be written keeps its last content and the store its
/// change, and the player is told; the next save writes the whole file again, and so catches up.
/// A content that the file holds already, as this run last wrote or read it, is not written again. False when the file
/// could not be written.
bool SaveMirrorFile(const std::string& path, std::string_view content);
/// Reads a mirror file on a worker thread. Saving what was read writes nothing, while the file stays as it was.
Task<std::string> ReadMirrorFileAsync(std::string path);
} // namespace Vessalin
