/*
 * Converts Markdown line by line into rich text tags. ToRichText evens out the line ends, tries
 * each line as rule, heading, list item and plain text in that order, and decides on the gaps
 * between them. All text except rules goes through Inline, whose steps depend on their order:
 * escape the source, mark the links, apply bold, then italic, and finally put the link targets in.
 */
#include "Scenes/Notifications/Markdown/MarkdownRenderer.h"

#include "Engine/Strings.h"

#include <fmt/core.h>

#include <array>

namespace Vessalin::MarkdownRenderer
{
namespace
{
constexpr int H1_SIZE = 64;
constexpr int H2_SIZE = 48;
constexpr int H3_SIZE = 32;
constexpr int LIST_INDENT = 48;
constexpr int NUMBER_INDENT = 56;
constexpr std::string_view Rule = "<color=#666666>────────────────────────────</color>";
constexpr std::string_view Blanks = " \t\f\v";
/// Stands for a link's opening tag while emphasis is applied, so that no target is rewritten.
constexpr std::string_view LinkMark = "<link>";
constexpr auto None = std::string_view::npos;

bool IsBlankAt(std::string_view text, std::size_t at)
{
    return at < text.size() && Blanks.find(text[at]) != None;
}

std::string_view TrimStart(std::string_view text)
{
    // A text of blanks alone gives npos, which the minimum turns into an empty result.
    return text.substr(std::min(text.find_first_not_of(Blanks), text.size()));
}

std::string Escape(std::string_view text)
{
    // The ampersand goes first; otherwise it would escape the ampersands that the other two
    // replacements bring in.
    return Strings::Replace(Strings::Replace(Strings::Replace(std::string(text), "&", "&amp;"), "<", "&lt;"), ">",
                            "&gt;");
}

// Replaces each link with a mark and its underlined label, and appends its target to the list in
// the same order. For [Shop](0) the label is Shop and the target 0.
std::string MarkLinks(std::string_view text, std::vector<std::string>& targets)
{
    std::string marked;
    for (std::size_t open = 0, close = 0; (open = text.find('[')) != None && (close = text.find(']', open)) != None;)
    {
        const auto rest = text.substr(close + 1);
        const auto end = rest.starts_with('(') ? rest.find_first_of(") \t\f\v") : None;
        // No link if the label or target is empty, or if a blank or the end of the text comes
        // before the closing parenthesis. The text up to the bracket is then kept as it is and the
        // search goes on behind it.
        if (close == open + 1 || end == None || end == 1 || rest[end] != ')')
        {
            marked += text.substr(0, close + 1);
            text = rest;
            continue;
        }
        // A quote would end the attribute that Inline writes the target into.
        targets.push_back(Strings::Replace(std::string(rest.substr(1, end - 1)), "\"", "&quot;"));
        marked += fmt::format("{}{}<u>{}</u></link>", text.substr(0, open), LinkMark,
                              text.substr(open + 1, close - open - 1));
        text = rest.substr(end + 1);
    }
    return marked += text;
}

std::string Bold(std::string_view text)
{
    std::string result;
    // Searching from open + 3 demands at least one character between the pairs, so four asterisks
    // in a row stay text.
    for (std::size_t open = 0, close = 0;
         (open = text.find("**")) != None && (close = text.find("**", open + 3)) != None;)
    {
        result += fmt::format("{}<b>{}</b>", text.substr(0, open), text.substr(open + 2, close - open - 2));
        text.remove_prefix(close + 2);
    }
    return result += text;
}

std::string Italic(std::string_view text)
{
    // An opening asterisk does not follow another one and has no blank after it, so 2 * 3 * 4
    // stays as it is.
    const auto findOpening = [&](std::size_t at) {
        while ((at = text.find('*', at)) != None && ((at > 0 && text[at - 1] == '*') || IsBlankAt(text, at + 1)))
            ++at;
        return at;
    };
    // A closing asterisk has no blank before it and no asterisk after it. The search starts at
    // open + 2, so at - 1 is always valid and the content is never empty.
    const auto findClosing = [&](std::size_t at) {
        while ((at = text.find('*', at)) != None && (IsBlankAt(text, at - 1) || text.substr(at + 1).starts_with('*')))
            ++at;
        return at;
    };

    std::string result;
    // The text is not shortened as in Bold, because findOpening looks at the character before its
    // position; done marks what is already copied.
    std::size_t done = 0;
    for (std::size_t open = 0, close = 0;
         (open = findOpening(done)) != None && (close = findClosing(open + 2)) != None;)
    {
        result += fmt::format("{}<i>{}</i>", text.substr(done, open - done), text.substr(open + 1, close - open - 1));
        done = close + 1;
    }
    return result += text.substr(done);
}

std::string Inline(std::string_view text)
{
    std::vector<std::string> targets;
    auto result = Italic(Bold(MarkLinks(Escape(text), targets)));
    std::size_t at = 0;
    for (const auto& target : targets)
    {
        // Source text cannot contain the mark, since its angle brackets are escaped by now. Marks
        // and targets are in the same order, so each search finds the next one.
        at = result.find(LinkMark, at);
        result.replace(at, LinkMark.size(), fmt::format("<link=\"{}\">", target));
    }
    return result;
}

// The three below take a line that is not blank and has no trailing blanks.

bool IsRule(std::string_view line)
{
    line = TrimStart(line);
    return line.size() >= 3 && line.find_first_of("*-_") == 0 && line.find_first_not_of(line[0]) == None;
}

std::optional<std::string> Heading(std::string_view line)
{
    constexpr std::array sizes{H1_SIZE, H2_SIZE, H3_SIZE};
    const auto level = line.find_first_not_of('#');
    // Two number signs and a blank give level 2 and size 48. Four signs, a missing blank or a line
    // of signs alone make no heading.
    if (level == 0 || level > sizes.size() || !IsBlankAt(line, level))
        return std::nullopt;
    return fmt::format("<size={}><b>{}</b></size>", sizes[level - 1], Inline(TrimStart(line.substr(level))));
}

std::optional<std::string> ListItem(std::string_view line)
{
    line = TrimStart(line);
    if (line.find_first_of("-*") == 0 && IsBlankAt(line, 1))
        return fmt::format("<indent={}>• {}</indent>", LIST_INDENT, Inline(TrimStart(line.substr(1))));

    // The number is kept as written: 12. Potion has its dot at 2 and a blank at 3, while 3.5 fails
    // for want of the blank.
    const auto dot = line.find_first_not_of("0123456789");
    if (dot == 0 || dot == None || line[dot] != '.' || !IsBlankAt(line, dot + 1))
        return std::nullopt;
    return fmt::format("<indent={}>{}. {}</indent>", NUMBER_INDENT, line.substr(0, dot),
                       Inline(TrimStart(line.substr(dot + 1))));
}
} // namespace

std::string ToRichText(std::string_view markdown)
{
    std::string result;
    bool afterText = false;
    bool afterListItem = false;
    // Pairs go first, or each would become two line ends.
    const auto source = Strings::Replace(Strings::Replace(std::string(markdown), "\r\n", "\n"), "\r", "\n");
    for (auto& line : Strings::Split(source, '\n'))
    {
        // For a line of blanks npos + 1 wraps to 0, which empties it.
        line.erase(line.find_last_not_of(Blanks) + 1);
        std::optional<std::string> item;
        // Only the first of several blank lines adds a gap.
        if (line.empty())
            result += afterText ? "\n\n" : "";
        else if (const auto block = IsRule(line) ? std::string(Rule) : Heading(line))
            result += fmt::format("{}{}\n\n", result.empty() ? "" : "\n", *block);
        else
        {
            item = ListItem(line);
            // Neighbouring text lines get an empty line between them, list items none: a line a,
            // then items x and y, gives a, an empty line, x, y.
            result += fmt::format("{}{}\n", afterText && !afterListItem ? "\n" : "", item ? *item : Inline(line));
        }
        afterText = !line.empty();
        afterListItem = item.has_value();
    }
    result.erase(result.find_last_not_of('\n') + 1);
    return result;
}
} // namespace Vessalin::MarkdownRenderer
