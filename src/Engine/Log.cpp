/*
 * Passes each log line to one replaceable sink, or to standard error while none is set.
 */
#include "Engine/Log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace Vessalin::Log
{
namespace
{
// Qt reports from its own threads as well.
std::mutex sinkMutex;
Sink currentSink;
} // namespace

void SetSink(Sink sink)
{
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void Write(Level level, const std::string& line)
{
    // Held during the sink's call, so lines arrive one at a time. A sink must not log or call
    // SetSink itself, as this mutex is not recursive.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(level, line);
    else
        WriteToStandardError(level, line);
}

void WriteToStandardError(Level level, const std::string& line)
{
    // In the order of Level, whose value is the index.
    constexpr std::array names{"info", "warning", "error", "defect"};
    std::fputs(fmt::format("{}: {}\n", names.at(static_cast<std::size_t>(level)), line).c_str(), stderr);
}
} // namespace Vessalin::Log
