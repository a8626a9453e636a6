#pragma once

#include "Engine/Record.h"

namespace Vessalin
{
/// The reply to a simple action. A caller never sees a refused one: `ApiClient` fails the request with its message.
struct GenericResponse
{
    std::optional<bool> success;
    std::string message;
    Json data;
    RECORD_FIELDS(success, message, data)

    /// Any reply record may declare this. A reply without the key counts as a success.
    std::optional<std::string> Refusal() const { return success == false ? std::optional(message) : std::nullopt; }
};

struct GenericErrorResponse
{
    int code = 0;
    std::string detail;
    RECORD_FIELDS(code, detail)
};
} // namespace Vessalin
