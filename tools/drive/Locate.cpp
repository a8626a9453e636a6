/*
 * Resolves the text of a target to items in the Qt Quick tree and answers questions about such
 * items. `Find` cuts the target into steps and runs `Matching` inside each item that the step
 * before has found; `Matching` in turn filters what `All` collects. Nothing is kept between calls,
 * and the pointers belong to the scene, so they hold only as long as their items do.
 */
#include "drive/Locate.h"

#include "Engine/Quick/Convert.h"
#include "Engine/Quick/HitTest.h"
#include "Engine/Quick/Properties.h"

#include <QRegularExpression>

#include <algorithm>

namespace Vessalin::Locate
{
namespace
{
// The length check keeps a lone quote mark from counting as both its ends.
bool IsQuoted(const std::string& text)
{
    return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
}

/// A control's inner label repeats its text, and is left out for that.
void Collect(QQuickItem& item, const std::string& outerText, std::vector<QQuickItem*>& found)
{
    for (auto* child : item.childItems())
    {
        // Skips the whole subtree. Opacity is tested separately because an item at opacity 0 still
        // counts as visible to Qt.
        if (!child->isVisible() || child->opacity() == 0)
            continue;
        const auto text = TextOf(*child);
        // An id is enough, even if the text repeats the outer one.
        if (!IdOf(*child).isEmpty() || (!text.empty() && text != outerText))
            found.push_back(child);
        Collect(*child, text.empty() ? outerText : text, found);
    }
}

std::vector<QQuickItem*> Matching(QQuickItem& root, const std::string& name)
{
    // Escaping comes first, so that "*" is the one sign with a meaning. "Level *" in quotes
    // matches "Level 12" but not "My Level 12", as the pattern must cover the whole text.
    const auto wildcards = QRegularExpression::escape(ToQt(Unquote(name))).replace("\\*", ".*");
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(wildcards),
                                     QRegularExpression::DotMatchesEverythingOption);
    std::vector<QQuickItem*> matches;
    for (auto* item : All(root))
    {
        if (!IsQuoted(name))
        {
            if (IdOf(*item) == ToQt(name))
                matches.push_back(item);
            continue;
        }
        const auto text = TextOf(*item);
        // Parents come before their children in `All`, so comparing with the last match is enough
        // to drop a text inside an item that already matched.
        const bool repeats = !matches.empty() && matches.back()->isAncestorOf(item);
        if (!text.empty() && !repeats && pattern.match(ToQt(text)).hasMatch())
            matches.push_back(item);
    }
    return matches;
}

// Adds the distance between the item's centre and the view's middle to the scroll offset. In a
// view 400 high with 1000 of content at offset 0, a centre at 700 gives 500; one at 950 would give
// 750 and is held at the limit of 600.
void CentreIn(QQuickItem& view, const QQuickItem& item)
{
    const auto away = view.mapFromScene(CentreOf(item)) - QPointF(view.width(), view.height()) / 2;
    const auto scroll = [&](const char* offset, const char* extent, double by, double room) {
        const double limit = std::max(0.0, view.property(extent).toDouble() - room);
        view.setProperty(offset, std::clamp(view.property(offset).toDouble() + by, 0.0, limit));
    };
    scroll("contentX", "contentWidth", away.x(), view.width());
    scroll("contentY", "contentHeight", away.y(), view.height());
}
} // namespace

std::vector<QQuickItem*> Find(QQuickItem& root, const std::string& target)
{
    std::vector<QQuickItem*> matches{&root};
    for (const auto& step : SplitOutsideQuotes(target, '>'))
    {
        const auto parts = SplitOutsideQuotes(step, '#');
        std::vector<QQuickItem*> inner;
        for (auto* outer : matches)
            for (auto* item : Matching(*outer, parts.front()))
                if (std::ranges::find(inner, item) == inner.end())
                    inner.push_back(item);
        matches = inner;
        if (parts.size() > 1)
        {
            // Numbers start at 1 and count across all outer matches. "#0" and "#x" both become 0,
            // wrap to the largest index and so match nothing.
            const auto index = static_cast<std::size_t>(ToQt(parts[1]).toInt()) - 1;
            matches = index < inner.size() ? std::vector{inner[index]} : std::vector<QQuickItem*>();
        }
    }
    return matches;
}

std::vector<QQuickItem*> All(QQuickItem& root)
{
    std::vector<QQuickItem*> found;
    Collect(root, {}, found);
    return found;
}

std::string TextOf(const QQuickItem& item)
{
    // A password field's own text is not what it shows.
    const auto shown = item.property("displayText");
    return (shown.isValid() ? shown : item.property("text")).toString().toStdString();
}

QPointF CentreOf(const QQuickItem& item)
{
    return item.mapToScene({item.width() / 2, item.height() / 2});
}

// The item itself counts even when disabled; others count as cover only if enabled and open to the
// pointer, and plain labels do not. A part of the item lying on top is no obstacle.
bool IsReachable(QQuickItem& root, QQuickItem& item)
{
    const auto* top = TopmostItemAt(root, CentreOf(item), [&item](QQuickItem& candidate) {
        const bool takesPointer = candidate.acceptedMouseButtons() != Qt::NoButton && !candidate.inherits("QQuickText");
        return &candidate == &item || (candidate.isEnabled() && takesPointer);
    });
    return top == &item || (top && item.isAncestorOf(top));
}

void Reveal(QQuickItem& item)
{
    // Goes from the innermost view outwards; each one measures the item anew, after the inner ones
    // have moved it.
    for (auto* view = item.parentItem(); view; view = view->parentItem())
        if (view->inherits("QQuickFlickable"))
            CentreIn(*view, item);
}

// Quote marks stay in the pieces, because `Matching` tells a text from an id by them. Inside one
// kind of quote the other is an ordinary letter: "it's > 1">b gives "it's > 1" and b. There is at
// least one piece, even for empty input.
std::vector<std::string> SplitOutsideQuotes(const std::string& text, char separator)
{
    std::vector<std::string> pieces(1);
    char quote = 0;
    for (const char letter : text)
    {
        if (letter == separator && quote == 0)
        {
            pieces.emplace_back();
            continue;
        }
        if (letter == quote)
            quote = 0;
        else if (quote == 0 && (letter == '"' || letter == '\''))
            quote = letter;
        pieces.back() += letter;
    }
    return pieces;
}

std::string Unquote(const std::string& text)
{
    return IsQuoted(text) ? text.substr(1, text.size() - 2) : text;
}
} // namespace Vessalin::Locate
