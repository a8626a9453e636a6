#pragma once

#include <string>
#include <string_view>

/// What ships with the client.
namespace Vessalin::Resources
{
/// The path of a file that the build made or copied, such as "art/Icons/Home.png".
std::string AssetPath(std::string_view relativePath);
/// The content of a file under `assets/data`, such as "world.json". Throws when it is missing.
std::string ReadData(std::string_view name);
} // namespace Vessalin::Resources
