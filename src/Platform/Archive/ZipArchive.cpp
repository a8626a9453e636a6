// The archive module: reads ZIP archives with libzip.

#include "Platform/ArchiveReader.h"

#include <zip.h>

#include <array>
#include <memory>

namespace
{
using namespace Vessalin;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Null when the data is empty or cannot be opened as an archive. The bytes are not copied, so
// `data` must outlive the result.
Archive Open(std::string_view data)
{
    auto* source = data.empty() ? nullptr : zip_source_buffer_create(data.data(), data.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    // A successful open takes over the source; after a failed one it is still ours to free.
    // Freeing null does nothing.
    if (!archive)
        zip_source_free(source);
    return archive;
}

/// Reading an entry to its end is what checks its checksum.
bool ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t limit, std::string& bytes)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file)
        return false;
    std::array<char, 16384> chunk{};
    while (const auto count = zip_fread(file.get(), chunk.data(), chunk.size()))
    {
        // A negative count is libzip's report of a read error, a wrong checksum included.
        if (count < 0 || bytes.size() > limit)
            return false;
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return true;
}
} // namespace

// C linkage and default visibility let the program find this function by its plain name. The
// signature must match `ReadArchiveEntries`, since the caller casts the address without a check.
extern "C" __attribute__((visibility("default"))) bool VessalinReadArchiveEntries(
    std::string_view data, std::size_t largest, const std::function<bool(const std::string&)>& wanted,
    ArchiveEntries& entries)
{
    const auto archive = Open(data);
    if (!archive)
        return false;
    std::size_t size = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
    {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name || size > largest)
            return false;
        if (!wanted(name))
            continue;
        auto& [entryName, bytes] = entries.emplace_back(name, std::string());
        if (!entryName.ends_with('/'))
        {
            // The subtraction cannot wrap around, because a `size` above `largest` has already
            // ended the loop.
            if (!ReadEntry(archive.get(), static_cast<zip_uint64_t>(index), largest - size, bytes))
                return false;
            size += bytes.size();
        }
    }
    return true;
}
