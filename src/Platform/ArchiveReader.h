#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vessalin
{
/// An archive's entries by name, in its order: a folder's name ends in '/' and it has no bytes.
using ArchiveEntries = std::vector<std::pair<std::string, std::string>>;

/// Reads the archive whole, checking every entry that `wanted` keeps, by name, and no more than `largest` bytes of
/// them; throws when the archive is damaged. The reading lies in the archive module beside the program, loaded the
/// first time: linked into the program, libzip and the libraries that it brings would load with every start.
ArchiveEntries ReadArchive(std::string_view data, std::size_t largest,
                           const std::function<bool(const std::string&)>& wanted);

/// The archive module's file beside the program, without its suffix.
inline constexpr auto ArchiveModuleName = "vessalin-archive";
/// The archive module's one entry: false when the archive is damaged.
using ReadArchiveEntries = bool (*)(std::string_view data, std::size_t largest,
                                    const std::function<bool(const std::string&)>& wanted, ArchiveEntries& entries);
inline constexpr auto ReadArchiveEntriesName = "VessalinReadArchiveEntries";
} // namespace Vessalin
