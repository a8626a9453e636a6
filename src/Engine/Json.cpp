/*
 * Reads JSON through light handles onto one shared tree, and writes compact JSON text. Parse makes
 * the tree, and every handle taken from it shares its ownership, so even a small part keeps the
 * whole document in memory. Conversions throw JsonError on a mismatch, while a lookup by key gives
 * null, which lets lookups be chained without tests in between. The writer appends to one string,
 * and a single flag tells whether the next value needs a comma.
 */
#include "Engine/Json.h"

#include "Engine/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Vessalin
{
namespace
{
using Tree = nlohmann::ordered_json;

[[noreturn]] void Mismatch(const Tree* value, std::string_view expected)
{
    throw JsonError(fmt::format("Expected {} but found {}", expected, value ? value->type_name() : "null"));
}

template <class Number>
Number ParseNumber(const Tree* value, std::string_view expected)
{
    if (!value || !value->is_string())
        Mismatch(value, expected);
    const auto& text = value->get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    Number number{};
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12" passes, but "12 " fails, and so does "1.5" when a whole
    // number is wanted. std::from_chars also reads "inf" and "nan" as real numbers, which the last
    // test refuses.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        Mismatch(value, expected);
    return number;
}

template <class Real>
std::string RealText(Real value)
{
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value))
        return "null";
    auto text = fmt::format("{}", value);
    // Keeps a real number recognizable as one: 3 is written "3.0", while 0.5 and 1e+20 stay as
    // they are.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}
} // namespace

Json Json::Parse(std::string_view text)
{
    // The false makes the library return a discarded value instead of throwing its own exception,
    // so callers meet only JsonError.
    auto tree = std::make_shared<Tree>(Tree::parse(text, nullptr, false));
    if (tree->is_discarded())
        throw JsonError("The text is not valid JSON");
    Json json;
    json.value = std::move(tree);
    return json;
}

bool Json::IsNull() const
{
    return !value || value->is_null();
}

bool Json::IsString() const
{
    return value && value->is_string();
}

bool Json::IsArray() const
{
    return value && value->is_array();
}

bool Json::IsObject() const
{
    return value && value->is_object();
}

bool Json::AsBool() const
{
    if (value && value->is_boolean())
        return value->get<bool>();
    if (value && value->is_number())
        return AsDouble() != 0;
    if (IsString() && Strings::EqualsIgnoreCase(AsString(), "true"))
        return true;
    if (IsString() && Strings::EqualsIgnoreCase(AsString(), "false"))
        return false;
    Mismatch(value.get(), "a flag");
}

std::int64_t Json::AsInt64() const
{
    constexpr std::string_view expected = "a whole number";
    constexpr double limit = 0x1p63;
    if (!value || !value->is_number())
        return ParseNumber<std::int64_t>(value.get(), expected);
    const double real = AsDouble();
    // The double serves only to test for a whole number within range: 3.0 gives 3, and 3.5 throws.
    // The result is read from the tree again, because a double would turn 9007199254740993 into
    // 9007199254740992.
    if (real != std::trunc(real) || std::abs(real) >= limit)
        Mismatch(value.get(), expected);
    return value->get<std::int64_t>();
}

int Json::AsInt() const
{
    const auto number = AsInt64();
    if (!std::in_range<int>(number))
        Mismatch(value.get(), "a 32-bit number");
    return static_cast<int>(number);
}

double Json::AsDouble() const
{
    return value && value->is_number() ? value->get<double>() : ParseNumber<double>(value.get(), "a number");
}

std::string Json::AsString() const
{
    // IsNull also covers a handle without a tree, so the value can be dereferenced after it.
    // Numbers and flags come out as their JSON text, such as "5" or "true".
    if (IsNull() || value->is_structured())
        Mismatch(value.get(), "a text");
    return IsString() ? value->get<std::string>() : Dump();
}

std::vector<Json> Json::Elements() const
{
    if (!IsArray())
        Mismatch(value.get(), "a list");
    std::vector<Json> elements;
    elements.reserve(value->size());
    for (const auto& element : *value)
        elements.push_back(Child(element));
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::Members() const
{
    if (!IsObject())
        Mismatch(value.get(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [key, member] : value->get_ref<const Tree::object_t&>())
        members.emplace_back(key, Child(member));
    return members;
}

Json Json::operator[](std::string_view key) const
{
    if (!IsObject())
        return {};
    const auto& members = value->get_ref<const Tree::object_t&>();
    for (const auto& [name, member] : members)
        if (name == key)
            return Child(member);
    // A second pass, so that an exact match wins wherever it stands: in {"ID": 1, "id": 2}, "id"
    // finds 2 and "Id" finds 1. Comparing sizes first spares most of the slower comparisons.
    for (const auto& [name, member] : members)
        if (name.size() == key.size() && Strings::EqualsIgnoreCase(name, key))
            return Child(member);
    return {};
}

std::string Json::Dump() const
{
    return value ? value->dump() : "null";
}

std::string Json::DumpIndented() const
{
    return value ? value->dump(2) : "null";
}

Json Json::Child(const Tree& child) const
{
    Json json;
    // Points at the child but shares ownership of the whole tree, so nothing is copied and the
    // child outlives the handle it came from.
    json.value = std::shared_ptr<const Tree>(value, &child);
    return json;
}

void JsonWriter::Open(char bracket)
{
    Raw({&bracket, 1});
    // The bracket itself may have needed a comma as a later sibling, but the first value inside it
    // does not.
    needsComma = false;
}

void JsonWriter::Close(char bracket)
{
    // Appended directly, since Raw would put a comma before the closing bracket.
    text += bracket;
    needsComma = true;
}

void JsonWriter::Key(std::string_view key)
{
    String(key);
    text += ':';
    // The value that follows belongs to this key, so no comma may come between them.
    needsComma = false;
}

void JsonWriter::String(std::string_view value)
{
    const auto isPlain = [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; };
    if (!std::all_of(value.begin(), value.end(), isPlain))
    {
        // The library does the escaping, and replaces invalid UTF-8 where its default would throw.
        Raw(Tree(value).dump(-1, ' ', false, Tree::error_handler_t::replace));
        return;
    }
    // Nearly every text is a key or an id, and the cache file is rewritten often.
    Raw("\"");
    text += value;
    text += '"';
}

void JsonWriter::Number(float value)
{
    Raw(RealText(value));
}

void JsonWriter::Number(double value)
{
    Raw(RealText(value));
}

void JsonWriter::Raw(std::string_view value)
{
    if (needsComma)
        text += ',';
    text += value;
    needsComma = true;
}
} // namespace Vessalin
