#pragma once

#include "Engine/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vessalin::Http
{
struct Request
{
    std::string method;
    /// Percent-encoded already.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Told the downloaded fraction, 0 to 1, as it grows.
    std::function<void(float)> onProgress;
};

struct Response
{
    /// 0, with an empty body, when no whole reply came.
    int status = 0;
    std::string body;

    bool Succeeded() const { return status > 0 && status < 400; }
};

/// Always completes, whatever became of the caller. Sends nothing but a GET twice, follows redirects within
/// the request's origin only, and refuses a certificate that it cannot verify. A request that moves no byte for
/// the run's `requestTimeout` ends without a reply.
Task<Response> Send(Request request);

/// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);
} // namespace Vessalin::Http
