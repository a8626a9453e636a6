/*
 * Fills percent-encoded values into a request's path and query. Building does not check the
 * result; Text does, each time the path is read.
 */
#include "API/Endpoint.h"

#include "Engine/Strings.h"
#include "Platform/Http.h"

#include <fmt/core.h>

#include <cassert>
#include <stdexcept>

namespace Vessalin
{
const std::string& Endpoint::Text() const
{
    // Only the part before "?" is checked, so a query value may be "..". Without a "?" find gives
    // npos and the whole text is split.
    for (const auto& segment : Strings::Split(std::string_view(text).substr(0, text.find('?')), '/'))
        if (segment == "." || segment == "..")
            throw std::invalid_argument("A request's path must not hold a dot segment");
    return text;
}

std::string Endpoint::Fill(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string filled;
    for (const auto& value : values)
    {
        // The pattern shrinks past each filled slot, so a value is not searched for slots:
        // "/a/{}/b/{}" with 7 and 9 gives "/a/7/b/9".
        const auto slot = pattern.find("{}");
        assert(slot != std::string_view::npos);
        filled.append(pattern.substr(0, slot)).append(Http::PercentEncode(value));
        pattern.remove_prefix(slot + 2);
    }
    return filled.append(pattern);
}

Endpoint Endpoint::WithParameter(std::string_view name, const std::string& value) const
{
    Endpoint longer = *this;
    longer.text +=
        fmt::format("{}{}={}", text.find('?') == std::string::npos ? '?' : '&', name, Http::PercentEncode(value));
    return longer;
}
} // namespace Vessalin
