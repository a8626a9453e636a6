#pragma once

#include <string>
#include <string_view>

namespace Vessalin::MarkdownRenderer
{
/// Turns the Markdown of broadcasts (headings, lists, rules, links, bold and italic, line by line) into the tags
/// that a `RichLabel` draws. Any markup in the source comes out as text.
std::string ToRichText(std::string_view markdown);
} // namespace Vessalin::MarkdownRenderer
