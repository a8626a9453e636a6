/*
 * Runs a table of Markdown snippets through the renderer and compares the rich text, covering
 * headings, lists, rules, emphasis, links, escaping and malformed input.
 */
#include "Scenes/Notifications/Markdown/MarkdownRenderer.h"

#include <gtest/gtest.h>

namespace Vessalin
{
TEST(Markdown, BecomesRichText)
{
    // A line break is doubled, so two become four, but stays single between neighbouring list
    // items. Markers need a space after them: "#b" and "2.two" remain plain text.
    const std::pair<const char*, const char*> cases[] = {
        {" \n\t", ""},
        {"Hello\r\nWorld\r", "Hello\n\nWorld"},
        {"# News\n\nText", "<size=64><b>News</b></size>\n\n\n\nText"},
        {"a\n###  b ", "a\n\n<size=32><b>b</b></size>"},
        {"#### a\n#b\n#", "#### a\n\n#b\n\n#"},
        {"- a\n  * b\nc", "<indent=48>• a</indent>\n<indent=48>• b</indent>\nc"},
        {"Text\n01. one\n2.two", "Text\n\n<indent=56>01. one</indent>\n2.two"},
        {" ___", "<color=#666666>────────────────────────────</color>"},
        {"- - -", "<indent=48>• - -</indent>"},
        {"a & <link>", "a &amp; &lt;link&gt;"},
        {"**bold**, *italic*, 2 * 3 * 4, **", "<b>bold</b>, <i>italic</i>, 2 * 3 * 4, **"},
        {"[Open](action:1) [](a) [b]() [c](d e) [f", "<link=\"action:1\"><u>Open</u></link> [](a) [b]() [c](d e) [f"},
        {"[*a*](x*y*\")", "<link=\"x*y*&quot;\"><u><i>a</i></u></link>"},
    };
    for (const auto& [markdown, richText] : cases)
        EXPECT_EQ(MarkdownRenderer::ToRichText(markdown), richText) << markdown;
}
} // namespace Vessalin
