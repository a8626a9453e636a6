#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Vessalin
{
/// A request that failed or was refused; `what()` is the text for the player.
class ApiException : public std::runtime_error
{
public:
    /// Stands in for an empty detail.
    static constexpr auto UnknownError = "Unknown error";

    ApiException(std::int64_t statusCode, const std::string& detail)
        : std::runtime_error(detail.empty() ? UnknownError : detail), statusCode(statusCode)
    {
    }

    /// 0 when no reply came.
    std::int64_t StatusCode() const { return statusCode; }

private:
    std::int64_t statusCode;
};
} // namespace Vessalin
