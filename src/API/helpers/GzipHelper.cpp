/*
 * Unpacks gzip data in memory, chunk by chunk, until a member ends with no input left.
 */
#include "API/helpers/GzipHelper.h"

#include "Engine/Task.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace Vessalin::GzipHelper
{
std::string Decompress(std::string_view gzipData)
{
    constexpr int gzipFraming = 16;
    z_stream stream{};
    // Adding 16 to the window bits makes zlib accept only gzip framing.
    if (inflateInit2(&stream, MAX_WBITS + gzipFraming) != Z_OK)
        throw std::runtime_error("Could not start unpacking");
    const Finally release([&stream] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<const Bytef*>(gzipData.data());
    stream.avail_in = static_cast<uInt>(gzipData.size());

    std::string text;
    std::array<char, 16384> chunk{};
    while (true)
    {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Input that is cut off ends here too: inflate can make no progress and reports
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error("The data is not a whole gzip stream");
        // avail_out is the space left over: 384 of 16384 means 16000 new bytes.
        text.append(chunk.data(), chunk.size() - stream.avail_out);
        if (status == Z_STREAM_END && stream.avail_in == 0)
            return text;
        if (status == Z_STREAM_END)
            inflateReset(&stream); // A stream may hold several members.
    }
}
} // namespace Vessalin::GzipHelper
