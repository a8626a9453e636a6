#pragma once

#include <QQuickItem>

namespace Vessalin
{
/// Whether the item takes taps, as a button or a field does, rather than being only drawn.
bool TakesPointer(const QQuickItem& item);
/// A visible, enabled way home or back on the current screen; or, on a screen that leads forwards only, anything
/// to tap.
bool HasWayOut();
} // namespace Vessalin
