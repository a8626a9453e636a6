/*
 * Searches an item's children, topmost first, before the item itself, and skips the whole branch
 * of a clipping item that the point misses.
 */
#include "Engine/Quick/HitTest.h"

#include <algorithm>

namespace Vessalin
{
QQuickItem* TopmostItemAt(QQuickItem& root, QPointF scenePoint, const std::function<bool(QQuickItem&)>& accepts)
{
    if (!root.isVisible())
        return nullptr;
    const bool inside = root.contains(root.mapFromScene(scenePoint));
    if (root.clip() && !inside)
        return nullptr;

    auto children = root.childItems();
    // Equal z keeps the child order, so walking backwards meets the later sibling first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto* found = TopmostItemAt(**child, scenePoint, accepts))
            return found;
    return inside && accepts(root) ? &root : nullptr;
}
} // namespace Vessalin
