/*
 * Helpers that treat text in two ways. Case, blanks and numbers are left to Qt, which knows
 * Unicode, while splitting, replacing, counting and cutting work on the UTF-8 bytes themselves.
 */
#include "Engine/Strings.h"

#include "Engine/Quick/Convert.h"

#include <QLocale>
#include <algorithm>
#include <fmt/format.h>

namespace Vessalin::Strings
{
std::string Trim(std::string_view text)
{
    return ToQt(text).trimmed().toStdString();
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

std::string ToLower(std::string_view text)
{
    return ToQt(text).toLower().toStdString();
}

std::string ToUpper(std::string_view text)
{
    return ToQt(text).toUpper().toStdString();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return QAnyStringView::compare(QUtf8StringView(a), QUtf8StringView(b), Qt::CaseInsensitive) == 0;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return ToQt(text).contains(ToQt(part), Qt::CaseInsensitive);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Adds a piece for each separator, and the rest follows after the loop: "a,,b" gives three
    // pieces and an empty text gives one. The separator must be ASCII, since such a byte never
    // occurs inside a longer character.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string text, std::string_view part, std::string_view replacement)
{
    // An empty part is found everywhere, and the loop would never end.
    if (part.empty())
        return text;
    // Searches on behind the replacement, which may itself contain the part: "a" to "aa" turns
    // "aba" into "aabaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size()))
        text.replace(at, part.size(), replacement);
    return text;
}

namespace
{
/// A byte that carries on the character before it.
bool Continues(unsigned char byte)
{
    // In UTF-8 such bytes, and no others, begin with the bits 10.
    return (byte & 0xC0U) == 0x80U;
}
} // namespace

std::size_t CountCharacters(std::string_view text)
{
    // Counts code points, so a letter followed by a separate combining accent makes two.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](unsigned char byte) { return !Continues(byte); }));
}

std::string CutAfter(std::string_view text, std::size_t bytes)
{
    // Cutting "aé" after 2 bytes would split the é, so the cut moves to 3.
    while (bytes < text.size() && Continues(static_cast<unsigned char>(text[bytes])))
        ++bytes;
    return std::string(text.substr(0, bytes));
}

std::optional<int> ParseInt(std::string_view text)
{
    bool parsed = false;
    const int value = ToQt(text).toInt(&parsed);
    return parsed ? std::optional(value) : std::nullopt;
}

std::string FormatFloat(float value)
{
    // Minus zero also equals 0 and would otherwise read "-0".
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

std::string GroupDigits(long long value)
{
    return QLocale(QLocale::English).toString(value).toStdString();
}
} // namespace Vessalin::Strings
