/*
 * Packs strings into zip and gzip data entirely in memory, storing zip entries as they are and
 * deflating gzip text in one pass.
 */
#include "sandbox/Archives.h"

#define ZLIB_CONST
#include <zip.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace Sandbox
{
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Closing the archive gives up its reference to the buffer. This extra one keeps the buffer
    // alive to be read afterwards, and the unique_ptr drops it at the end.
    zip_source_keep(buffer.get());
    auto* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries)
    {
        // The 0 leaves the content owned by the caller: libzip reads it only in zip_close, so
        // `entries` must stay unchanged until then.
        auto* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const auto index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw std::runtime_error("could not pack " + name);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }

    zip_stat_t packed;
    // The order matters: closing writes the archive into the buffer, and only then are its size
    // known and its bytes readable.
    if (zip_close(archive) != 0 || zip_source_stat(buffer.get(), &packed) != 0 || zip_source_open(buffer.get()) != 0)
        throw std::runtime_error("could not pack an archive");
    std::string bytes(packed.size, '\0');
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

std::string MakeGzip(const std::string& text)
{
    constexpr int gzipFraming = 16;
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + gzipFraming, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // The bound allows for the worst case, so a single deflate call with Z_FINISH can write
    // everything; the resize below cuts off what was not used.
    std::string bytes(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    deflate(&stream, Z_FINISH);
    bytes.resize(stream.total_out);
    deflateEnd(&stream);
    return bytes;
}
} // namespace Sandbox
