#pragma once

#include "Engine/Task.h"

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files and folders. A failure throws `std::runtime_error`.
namespace Vessalin::Files
{
/// A path in the folder that persists, and one in the folder that the system may empty.
std::string DataPath(std::string_view name);
std::string CachePath(std::string_view name);
/// `name`, which may come from outside, below `folder`; nothing when it would lead out of the folder.
std::optional<std::string> PathInside(const std::string& folder, std::string_view name);

bool Exists(const std::string& path);

/// What tells one write of a file from the next without reading it.
struct Stamp
{
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;

    auto operator<=>(const Stamp&) const = default;
};
/// Nothing for a file that is missing or cannot be looked at.
std::optional<Stamp> StampOf(const std::string& path);
std::string Read(const std::string& path);
/// Reads on a worker thread and resumes on the main loop, whatever became of the caller.
Task<std::string> ReadAsync(std::string path);
/// Creates the folders on the way, and leaves either the old content or the new, never a part.
void WriteAtomically(const std::string& path, std::string_view content);
/// Leaves a file empty, and writes nothing when it is missing or empty already.
void Empty(const std::string& path);
/// Quicker, for the many files of a folder that is not in use yet.
void Write(const std::string& path, std::string_view content);
void CreateFolder(const std::string& path);
/// Removes a file, or a folder with all in it; a missing one is fine.
void Remove(const std::string& path);
/// The target must not exist.
void Rename(const std::string& from, const std::string& to);

enum class Depth
{
    FolderOnly,
    WithSubfolders,
};

/// The paths of the files that match a pattern such as "*.json", sorted; none for a missing folder.
std::vector<std::string> List(const std::string& folder, std::string_view pattern, Depth depth = Depth::FolderOnly);
/// Whether a file matches, looking no further than the first that does.
bool HasAny(const std::string& folder, std::string_view pattern, Depth depth = Depth::FolderOnly);
} // namespace Vessalin::Files
