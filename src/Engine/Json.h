#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vessalin
{
/// Text that is not JSON, or JSON that does not fit its record. The message never quotes the data.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A read-only JSON value of any shape, cheap to copy; objects keep their key order. The default is null.
class Json
{
public:
    Json() = default;

    static Json Parse(std::string_view text);

    bool IsNull() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// These convert between numbers, texts and flags where nothing is lost, and throw otherwise.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    int AsInt() const;
    double AsDouble() const;
    std::string AsString() const;
    std::vector<Json> Elements() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    /// The member of that exact name, else one that differs only in case, else null.
    Json operator[](std::string_view key) const;

    std::string Dump() const;
    std::string DumpIndented() const;

private:
    Json Child(const nlohmann::ordered_json& child) const;

    std::shared_ptr<const nlohmann::ordered_json> value;
};

/// Builds compact JSON text, placing the commas itself.
class JsonWriter
{
public:
    void Open(char bracket);
    void Close(char bracket);
    void Key(std::string_view key);
    void String(std::string_view value);
    void Number(float value);
    void Number(double value);
    /// Appends a value that is JSON text already.
    void Raw(std::string_view value);

    std::string Take() { return std::move(text); }

private:
    std::string text;
    bool needsComma = false;
};
} // namespace Vessalin
