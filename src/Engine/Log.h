#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

/// The debug log. Never give it a token or a password.
namespace Vessalin::Log
{
enum class Level
{
    Info,
    Warning,
    Error,
    /// A mistake of ours, such as a QML warning or a missing id, never bad outside data. Fails the tests.
    Defect,
};

using Sink = std::function<void(Level, const std::string&)>;

/// Sends every line to `sink`; an empty one restores standard error.
void SetSink(Sink sink);
void Write(Level level, const std::string& line);
void WriteToStandardError(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Defect(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Defect, fmt::format(format, std::forward<Args>(args)...));
}
} // namespace Vessalin::Log
