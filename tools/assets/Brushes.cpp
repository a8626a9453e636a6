/*
 * Holds the drawing steps that the pictures share. Shapes first become masks, white on
 * transparent, from an SVG body, a path or text; DrawShaded then keeps only a mask's alpha and
 * colours it with a gradient, over a shadow if asked. Glows, rays and frames are painted straight
 * onto the caller's painter and leave their brush, and for frames their pen, set on it. The icon
 * set and the display font are loaded at first use and kept for the whole run.
 */
#include "assets/Brushes.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>

#include <algorithm>
#include <stdexcept>

namespace Vessalin::Art
{
namespace
{
const QJsonObject& Glyphs()
{
    // Parsed once. If loading throws, the static stays unset and the next call tries again.
    static const auto glyphs = [] {
        QFile file(VESSALIN_GLYPH_FILE);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the icon set is missing; run scripts/setup");
        return QJsonDocument::fromJson(file.readAll())["icons"].toObject();
    }();
    return glyphs;
}

QString DisplayFamily()
{
    static const auto family = [] {
        const auto families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(VESSALIN_DISPLAY_FONT));
        if (families.isEmpty())
            throw std::runtime_error("the display font is missing; run scripts/setup");
        return families.first();
    }();
    return family;
}

QImage RenderSvg(const QString& body, int box, int side)
{
    // The body goes in last, so that a percent sign in it isn't taken for a placeholder.
    QSvgRenderer svg(QString(R"(<svg viewBox="0 0 %1 %1">%2</svg>)").arg(box).arg(body).toUtf8());
    auto mask = Blank({side, side});
    Painter painter(mask);
    svg.render(&painter);
    return mask;
}

// `mask` is a copy, so the caller's stays white and DrawShaded can fill it twice. SourceIn keeps
// the alpha and replaces the colour.
QImage Filled(QImage mask, const QBrush& brush)
{
    Painter painter(mask);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(mask.rect(), brush);
    painter.end();
    return mask;
}
} // namespace

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

Painter::Painter(QImage& image) : QPainter(&image)
{
    setRenderHints(Antialiasing | SmoothPixmapTransform);
    setPen(Qt::NoPen);
}

QImage GlyphMask(const QString& glyph, int side)
{
    auto body = Glyphs()[glyph]["body"].toString();
    if (body.isEmpty())
        throw std::runtime_error("there is no glyph " + glyph.toStdString());
    return RenderSvg(body.replace("currentColor", "white"), 512, side);
}

QImage StrokeMask(const QString& path, double width, int side)
{
    const QString stroke = R"(<path d="%1" fill="none" stroke="white" stroke-width="%2" )"
                           R"(stroke-linecap="round" stroke-linejoin="round"/>)";
    return RenderSvg(stroke.arg(path).arg(width), 100, side);
}

QImage TextMask(const QString& text, int pixelSize)
{
    QFont font(DisplayFamily());
    font.setBold(true);
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    // Only the ink: a line's whole height would be mostly empty pixels in memory.
    const auto ink = metrics.tightBoundingRect(text).adjusted(-1, -1, 1, 1);
    auto mask = Blank(ink.size());
    Painter painter(mask);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The ink box is relative to the start of the baseline: a corner at (3, -110) puts that start
    // at (-3, 110), so that the box begins in the mask's corner.
    painter.drawText(-ink.topLeft(), text);
    painter.end();
    return mask;
}

void DrawShaded(QPainter& painter, const QImage& mask, QPointF place, const QList<QColor>& shades, double shadow)
{
    if (shadow > 0)
        painter.drawImage(place + QPointF(shadow * 0.6, shadow), Filled(mask, QColor(0, 0, 0, 150)));
    QLinearGradient gradient(0, 0, 0, mask.height());
    // Only the first and last shades count. The gradient runs in the mask's own coordinates, so it
    // moves with `place`.
    gradient.setStops({{0, shades.first()}, {1, shades.last()}});
    painter.drawImage(place, Filled(mask, gradient));
}

void DrawGlow(QPainter& painter, QPointF centre, double radius, QColor color)
{
    QRadialGradient glow(centre, radius);
    const float alpha = color.alphaF();
    glow.setStops({{0, color},
                   {0.4, WithAlpha(color, alpha * 0.55F)},
                   {0.75, WithAlpha(color, alpha * 0.14F)},
                   {1, WithAlpha(color, 0)}});
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

void DrawRays(QPainter& painter, QPointF centre, double radius, int count, QColor color)
{
    constexpr int fullTurn = 360 * 16;
    QRadialGradient fade(centre, radius);
    fade.setStops({{0, color}, {1, WithAlpha(color, 0)}});
    painter.setBrush(fade);
    const QRectF circle(centre - QPointF(radius, radius), QSizeF(radius, radius) * 2);
    // Angles are in sixteenths of a degree. 14 rays start about 411 apart and span 205, leaving
    // gaps as wide as the rays; a count of 0 draws nothing and never divides.
    for (int ray = 0; ray < count; ++ray)
        painter.drawPie(circle, ray * fullTurn / count, fullTurn / count / 2);
}

void DrawFrame(QPainter& painter, QRectF bounds, const QList<QColor>& colors, double width, double radius)
{
    QLinearGradient metal(bounds.topLeft(), bounds.bottomRight());
    metal.setStops({{0, colors[0]}, {0.5, colors[1]}, {1, Mix(colors[0], colors[1], 0.4F)}});
    const auto outline = [&](double inset, const QPen& pen) {
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const double rounding = std::max(radius - inset, 2.0);
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), rounding, rounding);
    };
    outline(width / 2, QPen(metal, width));
    outline(width * 1.6, QPen(WithAlpha(colors[0], 0.35F), width / 5));
}

// An amount of 0 gives `from`, 1 gives `to`. The result is opaque, whatever the alpha of either.
QColor Mix(const QColor& from, const QColor& to, float amount)
{
    const auto mix = [amount](float a, float b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

QColor WithAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}
} // namespace Vessalin::Art
