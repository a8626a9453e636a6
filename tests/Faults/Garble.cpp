/*
 * Damages a message body in one random way. Garble unpacks the body if it is gzip and parses it;
 * GarbleJson then draws a kind of damage and a place for it, and the result is packed again if it
 * came packed. A body that is not JSON is cut short instead. All draws come from the caller's
 * generator, so its state decides the damage.
 */
#include "Faults/Garble.h"

#include "API/helpers/GzipHelper.h"
#include "sandbox/Archives.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Vessalin
{
namespace
{
using nlohmann::json;

enum class Spoil
{
    WrongType,
    Null,
    MissingKey,
    UnknownId,
    Extreme,
    // Not a kind of damage but the number of kinds: it must stay last, as GarbleJson draws from 0
    // to Count - 1.
    Count,
};

// Lists a value before what it contains: {"a": [1, 2]} gives the root, /a, /a/0 and /a/1. The root
// is included even for a bare value, so the list is not empty and a draw from it has a valid
// range.
void CollectPointers(const json& value, const json::json_pointer& at, std::vector<json::json_pointer>& found)
{
    found.push_back(at);
    if (value.is_object())
        for (const auto& [key, member] : value.items())
            CollectPointers(member, at / key, found);
    else if (value.is_array())
        for (std::size_t index = 0; index < value.size(); ++index)
            CollectPointers(value[index], at / index, found);
}

json OfAnotherType(const json& value)
{
    if (value.is_number())
        return "7";
    if (value.is_string())
        return 7;
    if (value.is_boolean())
        return "yes";
    if (value.is_object())
        return json::array({1});
    if (value.is_array())
        return json::object({{"id", 1}});
    // Only null is left by now, and it becomes an empty object.
    return json::object();
}

std::string GarbleJson(json document, std::mt19937& random)
{
    std::vector<json::json_pointer> pointers;
    CollectPointers(document, json::json_pointer(), pointers);
    const auto spoil =
        static_cast<Spoil>(std::uniform_int_distribution<int>(0, static_cast<int>(Spoil::Count) - 1)(random));
    // An unknown id is worth most where an id was, and an extreme number where a number was.
    std::vector<json::json_pointer> fitting;
    std::ranges::copy_if(pointers, std::back_inserter(fitting), [&](const auto& pointer) {
        if (spoil == Spoil::Extreme)
            return document[pointer].is_number();
        // The root has no last key, so it must be ruled out before back() is called.
        return !pointer.empty() && (pointer.back() == "id" || pointer.back().ends_with("_id"));
    });
    // Without a fitting place, any place in the document may be hit.
    const bool aimed = (spoil == Spoil::UnknownId || spoil == Spoil::Extreme) && !fitting.empty();
    const auto& among = aimed ? fitting : pointers;
    const auto at = among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random)];
    auto& target = document[at];
    if (spoil == Spoil::MissingKey && !at.empty())
    {
        // Erasing destroys the value that `target` refers to, so it must not be used after this.
        // In an array the last part of the pointer is the index as text, hence stoul.
        auto& parent = document[at.parent_pointer()];
        if (parent.is_object())
            parent.erase(at.back());
        else
            parent.erase(std::stoul(at.back()));
    }
    else if (spoil == Spoil::UnknownId)
    {
        target = fmt::format("unknown-{}", random() % 1000);
    }
    else if (spoil == Spoil::Extreme && target.is_number())
    {
        // Of the right type, but far from what a backend would send.
        const std::vector<json> extremes{-1, 0, 2147483647, -2147483648LL, 4294967296LL, 0.5, 1e300};
        target = extremes[std::uniform_int_distribution<std::size_t>(0, extremes.size() - 1)(random)];
    }
    else if (spoil == Spoil::Null)
    {
        target = nullptr;
    }
    else
    {
        // Besides WrongType, this takes MissingKey at the root, which has no parent to be erased
        // from, and Extreme in a document without numbers.
        target = OfAnotherType(target);
    }
    return document.dump();
}

std::string CutShort(const std::string& body, std::mt19937& random)
{
    // Keeps at most half: a body of 10 bytes is left with 0 to 5 of them, and an empty one stays
    // empty.
    return body.substr(0, std::uniform_int_distribution<std::size_t>(0, body.size() / 2)(random));
}
} // namespace

std::string Garble(const std::string& body, std::mt19937& random)
{
    constexpr std::string_view gzipMagic = "\x1f\x8b";
    const auto text = body.starts_with(gzipMagic) ? GzipHelper::Decompress(body) : body;
    // With false as its last argument, parse reports bad text through a discarded value instead of
    // an exception.
    const auto document = json::parse(text, nullptr, false);
    if (document.is_discarded())
        return CutShort(body, random);
    const auto garbled = GarbleJson(document, random);
    return body.starts_with(gzipMagic) ? Sandbox::MakeGzip(garbled) : garbled;
}
} // namespace Vessalin
