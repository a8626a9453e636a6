#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text.
namespace Vessalin::Strings
{
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string text, std::string_view part, std::string_view replacement);

/// How many characters, not bytes.
std::size_t CountCharacters(std::string_view text);
/// The first `bytes` of a text, or a few more, so that the character in which the cut falls stays whole.
std::string CutAfter(std::string_view text, std::size_t bytes);

/// A whole decimal number, with blanks around it allowed; nothing for any other text or one out of range.
std::optional<int> ParseInt(std::string_view text);

/// At most seven significant digits and no trailing zeros: 0.3F * 100 reads "30".
std::string FormatFloat(float value);

/// 1234567 reads "1,234,567".
std::string GroupDigits(long long value);
} // namespace Vessalin::Strings
