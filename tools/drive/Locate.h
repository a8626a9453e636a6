#pragma once

#include <QQuickItem>

#include <string>
#include <vector>

/// Finds what is on the screen.
namespace Vessalin::Locate
{
/// The shown items that a target names, in the order of the scene's tree, and of the screen within a list.
///
/// A target is an id, or a text in single or double quotes in which "*" stands for anything. "#2" after it
/// takes the second match, and "a>b" looks for b inside a.
std::vector<QQuickItem*> Find(QQuickItem& root, const std::string& target);
/// The shown items that have an id or a text.
std::vector<QQuickItem*> All(QQuickItem& root);

std::string TextOf(const QQuickItem& item);
/// In the window's coordinates.
QPointF CentreOf(const QQuickItem& item);
/// Whether a pointer at the item's centre would reach it, were it enabled.
bool IsReachable(QQuickItem& root, QQuickItem& item);
/// Scrolls the views around the item until it lies in their middle, as far as they go.
void Reveal(QQuickItem& item);

/// Splits at each `separator` outside quotes.
std::vector<std::string> SplitOutsideQuotes(const std::string& text, char separator);
std::string Unquote(const std::string& text);
} // namespace Vessalin::Locate
