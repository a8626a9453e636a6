/*
 * Scrolls a view by writing its content offset; the end is the content's overhang, or zero where
 * it fits.
 */
#include "Engine/Controls.h"

#include <algorithm>

namespace Vessalin
{
void ScrollView::SetScrollOffset(Vec2 offset) const
{
    Set("contentX", offset.x);
    Set("contentY", offset.y);
}

void ScrollView::ScrollToEnd() const
{
    UpdateLayout();
    const auto overhang = ContentSize() - Size();
    SetScrollOffset({std::max(0.0F, overhang.x), std::max(0.0F, overhang.y)});
}
} // namespace Vessalin
