/*
 * Unpacks a zip archive in two passes: the first collects all target paths and contents in memory
 * and checks them, the second writes them out.
 */
#include "API/helpers/ZipHelper.h"

#include "Platform/ArchiveReader.h"
#include "Platform/Files.h"

#include <map>
#include <set>
#include <stdexcept>

namespace Vessalin::ZipHelper
{
namespace
{
// Everything is unpacked in memory, so an archive that swells beyond this is refused.
constexpr std::size_t LargestContent = std::size_t{1} << 30;

struct Content
{
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
};

Content ReadWhole(std::string_view zipData, const std::string& extractPath)
{
    Content content;
    const auto entries = ReadArchive(zipData, LargestContent, [&](const std::string& name) {
        return Files::PathInside(extractPath, name).has_value();
    });
    for (const auto& [name, bytes] : entries)
    {
        const auto target = Files::PathInside(extractPath, name).value();
        // Collects the parents: "/data/a/b.txt" adds "/data" and "/data/a". Starting at 1 skips
        // the leading slash, which would add an empty path.
        for (auto slash = target.find('/', 1); slash != std::string::npos; slash = target.find('/', slash + 1))
            content.folders.insert(target.substr(0, slash));
        if (name.ends_with('/'))
            content.folders.insert(target);
        else
            content.files[target] = bytes;
    }
    // Entries "a" and "a/b" would need "a" to be both file and folder, which must be found before
    // the first write.
    for (const auto& folder : content.folders)
        if (content.files.contains(folder))
            throw std::runtime_error("The archive is damaged");
    return content;
}
} // namespace

void Extract(std::string_view zipData, const std::string& extractPath)
{
    const auto content = ReadWhole(zipData, extractPath);
    // The set is sorted, so a parent is created before the folders within it.
    for (const auto& folder : content.folders)
        Files::CreateFolder(folder);
    for (const auto& [path, bytes] : content.files)
        Files::Write(path, bytes);
}
} // namespace Vessalin::ZipHelper
