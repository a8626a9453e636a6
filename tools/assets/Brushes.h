#pragma once

#include <QImage>
#include <QPainter>

/// The strokes that the kinds of picture share.
namespace Vessalin::Art
{
/// The colours of gold, from its light to its shade.
constexpr auto Gilding = "#f8e6b0,#c4963f";

QImage Blank(QSize size);
/// A smooth painter on `image`, without a pen.
struct Painter : QPainter
{
    explicit Painter(QImage& image);
};

/// White shapes on nothing: an icon of the game-icons set, or an SVG path stroked in a box of 100 by 100.
QImage GlyphMask(const QString& glyph, int side);
QImage StrokeMask(const QString& path, double width, int side);
/// A line of text in the display face, in a box around its ink.
QImage TextMask(const QString& text, int pixelSize);
/// Draws a mask at `place`, shaded from top to bottom, over a shadow of that depth.
void DrawShaded(QPainter& painter, const QImage& mask, QPointF place, const QList<QColor>& shades, double shadow);
void DrawGlow(QPainter& painter, QPointF centre, double radius, QColor color);
void DrawRays(QPainter& painter, QPointF centre, double radius, int count, QColor color);
/// A metal border along the inside of `bounds`, with a fine inner line: `colors` are its light and its shade.
void DrawFrame(QPainter& painter, QRectF bounds, const QList<QColor>& colors, double width, double radius);

QColor Mix(const QColor& from, const QColor& to, float amount);
QColor WithAlpha(QColor color, float alpha);
} // namespace Vessalin::Art
