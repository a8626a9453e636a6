#pragma once

#include <QQuickItem>

#include <functional>

namespace Vessalin
{
/// The topmost shown item under a point of the window, at or below `root`, for which `accepts` holds.
QQuickItem* TopmostItemAt(QQuickItem& root, QPointF scenePoint, const std::function<bool(QQuickItem&)>& accepts);
} // namespace Vessalin
