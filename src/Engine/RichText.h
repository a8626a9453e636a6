#pragma once

#include "Engine/Element.h"

#include <string_view>

namespace Vessalin
{
/// Translates the tags `<b>`, `<i>`, `<u>`, `<size=48>`, `<color=#rrggbb>`, `<indent=48>` and `<link="id">` into the
/// HTML that Qt draws. The entities `&amp;`, `&lt;`, `&gt;` and `&quot;` stand for their characters, and all else is
/// shown as it is written, so no text can bring in an image or a style.
std::string RichTextToHtml(std::string_view markup);

/// The only label that draws markup.
class RichLabel : public Element
{
public:
    using Element::Element;

    void SetText(std::string_view markup) const { Set("html", RichTextToHtml(markup)); }

    /// The handler takes the id of the link under the player's tap; a tap beside the links calls nothing.
    template <class Owner, class Handler>
    void OnLinkTapped(Owner* owner, Handler handler) const
    {
        On("linkTapped", owner, [node = Node(), report = MakeHandler<std::string>(owner, std::move(handler))] {
            report(Element(Share(node)).Get<std::string>("tappedLink"));
        });
    }
};
} // namespace Vessalin
