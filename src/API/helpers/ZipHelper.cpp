#include "API/helpers/ZipHelper.h"

#include "Platform/Files.h"

#include <zip.h>

#include <array>
#include <map>
#include <set>
#include <stdexcept>

namespace Vessalin::ZipHelper
{
namespace
{
// Everything is unpacked in memory, so an archive that swells beyond this is refused.
constexpr std::size_t LargestContent = std::size_t{1} << 30;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Content
{
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    std::size_t size = 0;
};

[[noreturn]] void Refuse()
{
    throw std::runtime_error("The archive is damaged");
}

Archive Open(std::string_view zipData)
{
    auto* source = zipData.empty() ? nullptr : zip_source_buffer_create(zipData.data(), zipData.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive)
    {
        zip_source_free(source);
        Refuse();
    }
    return archive;
}

/// Reading an entry to its end is what checks its checksum.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t limit)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file)
        Refuse();
    std::string bytes;
    std::array<char, 16384> chunk{};
    while (const auto count = zip_fread(file.get(), chunk.data(), chunk.size()))
    {
        if (count < 0 || bytes.size() > limit)
            Refuse();
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

Content ReadWhole(std::string_view zipData, const std::string& extractPath)
{
    const auto archive = Open(zipData);
    Content content;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
    {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name || content.size > LargestContent)
            Refuse();
        const auto target = Files::PathInside(extractPath, name);
        if (!target)
            continue;

        for (auto slash = target->find('/', 1); slash != std::string::npos; slash = target->find('/', slash + 1))
            content.folders.insert(target->substr(0, slash));
        if (std::string_view(name).ends_with('/'))
            content.folders.insert(*target);
        else
            content.size +=
                (content.files[*target] = ReadEntry(archive.get(), index, LargestContent - content.size)).size();
    }
    for (const auto& folder : content.folders)
        if (content.files.contains(folder))
            Refuse();
    return content;
}
} // namespace

void Extract(std::string_view zipData, const std::string& extractPath)
{
    const auto content = ReadWhole(zipData, extractPath);
    for (const auto& folder : content.folders)
        Files::CreateFolder(folder);
    for (const auto& [path, bytes] : content.files)
        Files::Write(path, bytes);
}
} // namespace Vessalin::ZipHelper
