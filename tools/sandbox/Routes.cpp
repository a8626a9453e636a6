/*
 * Finds the handler for a method and path, and builds the replies that handlers return. Patterns
 * are split into segments when they are added; `Dispatch` splits the path in the same way,
 * compares the two piece by piece and leaves the captured parameters in the `Call` before it runs
 * the handler. Refusals are thrown, for the caller to turn into replies.
 */
#include "sandbox/Routes.h"

#include "sandbox/Tokens.h"

#include <charconv>

namespace Sandbox
{
namespace
{
using Params = std::map<std::string, std::string>;

std::string PercentDecode(const std::string& text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        unsigned char byte = 0;
        const char* digits = text.data() + at + 1;
        // Both digits must be read, so "%2F" becomes "/", while "%4x" and a "%" cut off at the end
        // stay as they are.
        const bool escaped =
            text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += escaped ? static_cast<char>(byte) : text[at];
        at += escaped ? 2 : 0;
    }
    return decoded;
}

std::optional<Params> Match(const std::vector<std::string>& pattern, const std::vector<std::string>& segments)
{
    if (pattern.size() != segments.size())
        return std::nullopt;
    Params params;
    for (std::size_t at = 0; at < pattern.size(); ++at)
    {
        // Decoding comes after the split, so an encoded slash stays inside its parameter. An empty
        // segment fails the comparison below, so it never fills a parameter.
        if (pattern[at].starts_with('{') && !segments[at].empty())
            params[pattern[at].substr(1, pattern[at].size() - 2)] = PercentDecode(segments[at]);
        else if (pattern[at] != segments[at])
            return std::nullopt;
    }
    return params;
}
} // namespace

Reply::Reply(const Json& json) : body(json.dump(-1, ' ', false, Json::error_handler_t::replace)) {}

Reply Reply::Bytes(std::string body, std::string contentType)
{
    Reply reply;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

Reply Reply::Error(int status, const std::string& detail)
{
    Reply reply{{"code", status}, {"detail", detail}};
    reply.status = status;
    return reply;
}

Reply Reply::Success(const std::string& message)
{
    return {{"success", true}, {"message", message}, {"data", nullptr}};
}

std::string Call::AccountId() const
{
    return Tokens::AccountOf(world, bearer);
}

std::string Call::Query(const std::string& name, const std::string& fallback) const
{
    return query.contains(name) ? query.at(name) : fallback;
}

int Call::QueryInt(const std::string& name, int fallback) const
{
    const auto text = Query(name, std::to_string(fallback));
    int value = 0;
    // An empty value, as in "limit=", or one too large for an int is refused instead of falling
    // back.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        throw Refusal(name + " must be a whole number", 422);
    return value;
}

Routes& Routes::All()
{
    // Built on first use, so route files can add to it from their static initializers in whatever
    // order those run.
    static Routes all;
    return all;
}

void Routes::Add(const std::string& method, const std::string& pattern, Handler handler)
{
    routes.push_back({method, Split(pattern, '/'), std::move(handler)});
}

Reply Routes::Dispatch(const std::string& method, const std::string& path, Call& call) const
{
    const auto segments = Split(path, '/');
    const Route* best = nullptr;
    for (const auto& route : routes)
    {
        auto params = route.method == method ? Match(route.segments, segments) : std::nullopt;
        // Fewer parameters means more fixed segments: for "/items/new", the pattern "/items/new"
        // with none beats "/items/{id}" with one. On a tie the route added first stays.
        if (params && (!best || params->size() < call.params.size()))
        {
            best = &route;
            call.params = std::move(*params);
        }
    }
    if (!best)
        throw Refusal("Not Found", 404);
    return best->handler(call);
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    // Starts with one piece, so the result is never empty: "" gives one empty piece, and "/a"
    // gives "" and "a".
    std::vector<std::string> pieces(1);
    for (const char letter : text)
    {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::map<std::string, std::string> ParseQuery(const std::string& query)
{
    Params values;
    for (auto pair : Split(query, '&'))
    {
        // Done before decoding, so that an encoded plus, "%2B", survives as "+". Pairs without "="
        // are dropped, and the last of a repeated name wins.
        std::ranges::replace(pair, '+', ' ');
        if (const auto equals = pair.find('='); equals != std::string::npos)
            values[PercentDecode(pair.substr(0, equals))] = PercentDecode(pair.substr(equals + 1));
    }
    return values;
}
} // namespace Sandbox
