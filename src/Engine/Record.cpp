/*
 * Does the parts of reading a record that need no template: it cuts field names, converts values
 * and throws a JsonError for those that do not fit.
 */
#include "Engine/Record.h"

#include <fmt/core.h>

#include <cfloat>
#include <cmath>

namespace Vessalin::Records
{
std::string_view TakeName(std::string_view& names)
{
    names.remove_prefix(names.find_first_not_of(", "));
    // Of "id, count" this takes "id" and leaves ", count", whose separators the next call skips.
    const auto name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

int ReadEnum(const Json& json, const EnumNames& names)
{
    if (!json.IsString())
        return json.AsInt();
    const auto value = names.ValueOf(json.AsString());
    if (!value)
        throw JsonError("The text names no member of its enumeration");
    return *value;
}

float ReadFloat(const Json& json)
{
    const double value = json.AsDouble();
    // Checked as a double, since converting a value beyond the float range is undefined.
    if (std::abs(value) > FLT_MAX)
        throw JsonError("The number is out of range");
    return static_cast<float>(value);
}

DateTime ReadDateTime(const Json& json)
{
    const auto time = DateTime::Parse(json.AsString());
    if (!time)
        throw JsonError("The text is not a date");
    return *time;
}

void RequireObject(const Json& json)
{
    if (!json.IsObject())
        throw JsonError("Expected an object");
}

void FailAt(std::string_view key, const JsonError& error)
{
    // Nested records add a key at each level, as in "owner: count: ...".
    throw JsonError(fmt::format("{}: {}", key, error.what()));
}
} // namespace Vessalin::Records
