#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vessalin
{
/// The path and query of a request. The pattern must be a literal, and each value is percent-encoded into its
/// "{}", so no outside text can change which route is called:
///
///     Endpoint("/characters/{}/blood-linked", id)
///     Endpoint("/social/users/search").Query("name", typed)
class Endpoint
{
public:
    struct Pattern
    {
        consteval Pattern(const char* text) : text(text) {}

        std::string_view text;
    };

    /// A fixed path needs no ceremony: `GetAsync<Home>("/data/home")`.
    template <std::size_t Size>
    Endpoint(const char (&path)[Size]) : text(path)
    {
    }

    template <class First, class... Rest>
    Endpoint(Pattern pattern, const First& first, const Rest&... rest)
        : text(Fill(pattern.text, {AsText(first), AsText(rest)...}))
    {
    }

    /// The same endpoint with one more query parameter.
    template <class Value>
    Endpoint Query(Pattern name, const Value& value) const
    {
        return WithParameter(name.text, AsText(value));
    }

    /// Throws when a value has made a segment "." or "..", which encoding cannot disarm.
    const std::string& Text() const;

private:
    template <class Value>
    static std::string AsText(const Value& value)
    {
        if constexpr (std::is_same_v<Value, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_integral_v<Value>)
            return std::to_string(value);
        else
            return std::string(value);
    }

    static std::string Fill(std::string_view pattern, const std::vector<std::string>& values);
    Endpoint WithParameter(std::string_view name, const std::string& value) const;

    std::string text;
};
} // namespace Vessalin
