/*
 * Turns tagged text into HTML, one div a line. RichTextToHtml cuts a line into tags and text;
 * Translator keeps a stack of values for each tag, and gives a piece of text a span styled by the
 * tops of those stacks. The stacks outlive the line, while EndLine empties the line's own buffers,
 * so it must follow the last piece of a line. Whatever is no valid tag comes out as escaped text.
 */
#include "Engine/RichText.h"

#include "Engine/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

namespace Vessalin
{
namespace
{
constexpr int LargestMeasure = 400;
// An empty div has no height, so a blank line needs something in it to take up room.
constexpr std::string_view BlankLine = R"(<span style="font-size:16px">&nbsp;</span>)";
constexpr auto None = std::string_view::npos;

std::string Escape(std::string_view text)
{
    std::string html;
    for (; !text.empty(); text.remove_prefix(1))
    {
        const bool isEntity = text.starts_with("&amp;") || text.starts_with("&lt;") || text.starts_with("&gt;") ||
                              text.starts_with("&quot;");
        // So "a & b" becomes "a &#38; b", while "&amp;" passes unchanged.
        if (!isEntity && std::string_view("&<>\"").find(text[0]) != None)
            html += fmt::format("&#{};", static_cast<int>(text[0]));
        else
            html += text[0];
    }
    return html;
}

/// The tag's value as it may stand in HTML; nothing when there is no such tag or the value does not suit it.
std::optional<std::string> CheckedValue(std::string_view name, std::string_view value)
{
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
        value = value.substr(1, value.size() - 2);

    if ((name == "b" || name == "i" || name == "u") && value.empty())
        return "";
    if (name == "link" && !value.empty())
        return Escape(value);
    // The last character that is no hex digit must be the first one, the hash: "#1a2B3c" passes,
    // "#12345g" does not.
    if (name == "color" && value.size() == 7 && value.find_last_not_of("0123456789abcdefABCDEF") == 0 &&
        value[0] == '#')
        return std::string(value);
    // A size of 0 becomes 1 and one of 900 becomes 400; an indent may be 0.
    if (const auto number = Strings::ParseInt(value); number && (name == "size" || name == "indent"))
        return std::to_string(std::clamp(*number, name == "size" ? 1 : 0, LargestMeasure));
    return std::nullopt;
}

/// Styles each run of text by the tags open at that point, so tags may overlap, span lines or stay unclosed.
class Translator
{
public:
    /// False when what stood between the angle brackets is no tag.
    bool Apply(std::string_view tag)
    {
        if (tag.starts_with('/'))
        {
            const auto values = open.find(tag.substr(1));
            if (values == open.end() || values->second.empty())
                return false;
            values->second.pop_back();
            return true;
        }
        const auto name = tag.substr(0, tag.find('='));
        // For "b", with no equals sign, the minimum keeps the start at 1, the end of the text,
        // where substr would throw at 2.
        const auto value = CheckedValue(name, tag.substr(std::min(name.size() + 1, tag.size())));
        if (value)
            open[std::string(name)].push_back(*value);
        return value.has_value();
    }

    void Write(std::string_view text)
    {
        if (text.empty())
            return;
        // The first text of a line settles its indent; an indent opened later in the line waits
        // for the next.
        if (line.empty())
            indent = Style("indent", "margin-left:{}px;");
        const auto style = Style("b", "font-weight:bold;") + Style("i", "font-style:italic;") +
                           Style("u", "text-decoration:underline;") + Style("size", "font-size:{}px;") +
                           Style("color", "color:{};");
        // Link and span close with each run, which keeps the HTML well nested when tags overlap.
        line += fmt::format(R"({}<span style="{}">{}</span>{})", Style("link", R"(<a href="{}">)"), style, Escape(text),
                            Style("link", "</a>"));
    }

    void EndLine()
    {
        html += fmt::format(R"(<div style="white-space:pre-wrap;{}">{}</div>)", std::exchange(indent, {}),
                            line.empty() ? BlankLine : line);
        line.clear();
    }

    std::string html;

private:
    std::string Style(std::string_view name, std::string pattern) const
    {
        const auto values = open.find(name);
        return values == open.end() || values->second.empty()
                   ? ""
                   : Strings::Replace(std::move(pattern), "{}", values->second.back());
    }

    std::map<std::string, std::vector<std::string>, std::less<>> open;
    std::string line;
    std::string indent;
};
} // namespace

std::string RichTextToHtml(std::string_view markup)
{
    if (markup.empty())
        return {};
    Translator translator;
    for (const auto& line : Strings::Split(markup, '\n'))
    {
        for (std::string_view rest = line; !rest.empty();)
        {
            // Stopping at either bracket lets "<a <b>" show "<a " as text and still apply the "b"
            // tag.
            const auto end = rest.find_first_of("<>", 1);
            const bool isTag =
                rest[0] == '<' && end != None && rest[end] == '>' && translator.Apply(rest.substr(1, end - 1));
            // Searching from 1 takes at least one character, so the loop ends even on a lone "<".
            const auto length = isTag ? end + 1 : std::min(rest.find('<', 1), rest.size());
            if (!isTag)
                translator.Write(rest.substr(0, length));
            rest.remove_prefix(length);
        }
        translator.EndLine();
    }
    return translator.html;
}
} // namespace Vessalin
