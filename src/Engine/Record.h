#pragma once

#include "Engine/DateTime.h"
#include "Engine/Enum.h"
#include "Engine/Json.h"
#include "Engine/OrderedMap.h"

#include <memory>
#include <optional>
#include <type_traits>

/// A record declares its fields once, in the order in which they are written:
///
///     struct UserItem
///     {
///         std::string id;
///         int count = 0;
///         RECORD_FIELDS(id, count)
///     };
///
/// Where a key differs from its field, or the record has a base, spell the function out:
///
///     void Fields(auto& map)
///     {
///         Base::Fields(map);
///         map("characterName", name);
///         map("treeType", ByName{treeType}); // An enumeration that is written as its name.
///         MAP_FIELDS(map, rarity, worth);
///     }
///
/// Reading leaves a field at its default when its key is missing or null, and drops the nulls of a list.
/// A field whose null must differ from empty is a `std::optional` or a `Ptr`.
#define RECORD_FIELDS(...)                                                                                             \
    void Fields(auto& map)                                                                                             \
    {                                                                                                                  \
        MAP_FIELDS(map, __VA_ARGS__);                                                                                  \
    }
#define MAP_FIELDS(map, ...) ::Vessalin::Records::MapEach(map, #__VA_ARGS__, __VA_ARGS__)

namespace Vessalin
{
/// A record that several holders share and patch in place, or null.
template <class T>
using Ptr = std::shared_ptr<T>;

template <NamedEnum T>
struct ByName
{
    T& value;
};

template <class T>
ByName(T&) -> ByName<T>;

namespace Records
{
template <class T, template <class...> class Kind>
inline constexpr bool IsA = false;

template <template <class...> class Kind, class... Args>
inline constexpr bool IsA<Kind<Args...>, Kind> = true;

/// Cuts the first name off a comma-separated list.
std::string_view TakeName(std::string_view& names);
int ReadEnum(const Json& json, const EnumNames& names);
float ReadFloat(const Json& json);
DateTime ReadDateTime(const Json& json);
void RequireObject(const Json& json);
[[noreturn]] void FailAt(std::string_view key, const JsonError& error);

template <class Map, class... Fields>
void MapEach(Map& map, std::string_view names, Fields&... fields)
{
    (map(TakeName(names), fields), ...);
}

template <class T>
void Read(const Json& json, T& value)
{
    if (json.IsNull())
        return;

    if constexpr (std::is_same_v<T, Json>)
        value = json;
    else if constexpr (std::is_same_v<T, bool>)
        value = json.AsBool();
    else if constexpr (std::is_same_v<T, int>)
        value = json.AsInt();
    else if constexpr (std::is_integral_v<T>)
        value = json.AsInt64();
    else if constexpr (std::is_same_v<T, float>)
        value = ReadFloat(json);
    else if constexpr (std::is_same_v<T, double>)
        value = json.AsDouble();
    else if constexpr (std::is_same_v<T, std::string>)
        value = json.AsString();
    else if constexpr (std::is_same_v<T, DateTime>)
        value = ReadDateTime(json);
    else if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(ReadEnum(json, NamesOf(value)));
    else if constexpr (IsA<T, ByName>)
        Read(json, value.value);
    else if constexpr (IsA<T, std::optional>)
        Read(json, *(value = typename T::value_type{}));
    else if constexpr (IsA<T, std::shared_ptr>)
    {
        auto record = std::make_shared<std::remove_const_t<typename T::element_type>>();
        Read(json, *record);
        value = std::move(record);
    }
    else if constexpr (IsA<T, std::vector>)
    {
        value.clear();
        for (const auto& element : json.Elements())
            if (!element.IsNull())
                Read(element, value.emplace_back());
    }
    else if constexpr (IsA<T, OrderedMap>)
    {
        value.Clear();
        for (const auto& [key, member] : json.Members())
            if (!member.IsNull())
                Read(member, value[key]);
    }
    else
    {
        RequireObject(json);
        auto map = [&json](std::string_view key, auto&& field) {
            try
            {
                Read(json[key], field);
            }
            catch (const JsonError& error)
            {
                FailAt(key, error);
            }
        };
        value.Fields(map);
    }
}

template <class T>
void Write(JsonWriter& out, const T& value)
{
    if constexpr (std::is_null_pointer_v<T>)
        out.Raw("null");
    else if constexpr (std::is_same_v<T, Json>)
        out.Raw(value.Dump());
    else if constexpr (std::is_same_v<T, bool>)
        out.Raw(value ? "true" : "false");
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        out.Raw(std::to_string(static_cast<long long>(value)));
    else if constexpr (std::is_floating_point_v<T>)
        out.Number(value);
    else if constexpr (std::is_same_v<T, std::string>)
        out.String(value);
    else if constexpr (std::is_same_v<T, DateTime>)
        out.String(value.ToIso());
    else if constexpr (IsA<T, ByName>)
        out.String(ToString(value.value));
    else if constexpr (IsA<T, std::optional> || IsA<T, std::shared_ptr>)
        value ? Write(out, *value) : out.Raw("null");
    else if constexpr (IsA<T, std::vector>)
    {
        out.Open('[');
        for (const auto& element : value)
            Write(out, element);
        out.Close(']');
    }
    else
    {
        auto map = [&out](std::string_view key, const auto& field) {
            out.Key(key);
            Write(out, field);
        };
        out.Open('{');
        if constexpr (IsA<T, OrderedMap>)
            for (const auto& [key, member] : value)
                map(key, member);
        else
            const_cast<T&>(value).Fields(map); // One declaration serves both ways; this map only reads.
        out.Close('}');
    }
}
} // namespace Records

template <class T>
std::string ToJson(const T& value)
{
    JsonWriter out;
    Records::Write(out, value);
    return out.Take();
}

/// A nested record that may be null, read as an empty one.
template <class T>
const T& OrEmpty(const std::optional<T>& record)
{
    static const T empty{};
    return record ? *record : empty;
}

/// Null for a JSON null; throws `JsonError` when the value does not fit.
template <class T>
Ptr<T> ReadRecord(const Json& json)
{
    Ptr<T> record;
    Records::Read(json, record);
    return record;
}

/// Null for a blank text too.
template <class T>
Ptr<T> FromJson(std::string_view text)
{
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    return blank ? nullptr : ReadRecord<T>(Json::Parse(text));
}
} // namespace Vessalin
