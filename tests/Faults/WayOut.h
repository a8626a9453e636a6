#pragma once

#include "drive/Driver.h"

#include <QQuickItem>

#include <functional>

namespace Vessalin
{
/// Whether the item takes taps, as a button or a field does, rather than being only drawn.
bool TakesPointer(const QQuickItem& item);
/// A visible, enabled way home or back on the current screen; or, on a screen that leads forwards only, anything
/// to tap.
bool HasWayOut();
/// Lets time pass until the screen shows a way out, as banners and fades may cover it for a moment and a battle
/// plays to its end before it leaves. `beforeEachWait` may end the waits for the backend. False when none came.
bool AwaitWayOut(Driver& driver, const std::function<void()>& beforeEachWait);
} // namespace Vessalin
