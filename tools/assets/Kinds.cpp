#include "assets/Backdrop.h"
#include "assets/Brushes.h"
#include "assets/Island.h"

#include <QtMath>

#include <stdexcept>

namespace Vessalin::Art
{
namespace
{
QImage Gilded(const Recipe& recipe, const QImage& mask)
{
    auto image = Blank(mask.size() * 1.04);
    Painter painter(image);
    DrawShaded(painter, mask, QPointF(1, 1) * (mask.width() * 0.01), recipe.Colors("colors", Gilding),
               mask.width() * 0.02);
    painter.end();
    return image;
}

/// A glyph on nothing. colors=top,bottom (white ones make a picture for tinting)  side=256
QImage Icon(const Recipe& recipe)
{
    return Gilded(recipe, GlyphMask(recipe.subject, qRound(recipe.Number("side", 256))));
}

/// An SVG path, without blanks, in a box of 100 by 100. width=13  colors=top,bottom  side=160
QImage Stroke(const Recipe& recipe)
{
    return Gilded(recipe, StrokeMask(recipe.subject, recipe.Number("width", 13), qRound(recipe.Number("side", 160))));
}

/// A word in the display face, gilded, over a shadow below and to the right. size=150 (the face's pixels)
/// colors=top,bottom
QImage Lettering(const Recipe& recipe)
{
    const int size = qRound(recipe.Number("size", 150));
    const auto mask = TextMask(recipe.subject, size);
    const int shadow = qCeil(size * 0.04);
    auto image = Blank(mask.size() + QSize(shadow, shadow));
    Painter painter(image);
    DrawShaded(painter, mask, {}, recipe.Colors("colors", Gilding), shadow);
    painter.end();
    return image;
}

/// A glyph shaded over rays and a glow. tint=colour  aura=colour (the tint's by default)  rays=14
void DrawLitGlyph(QPainter& painter, const Recipe& recipe, QSizeF size, QPointF centre, int side)
{
    const auto tint = recipe.Colors("tint", "#c8552e")[0];
    const auto aura = recipe.Colors("aura", tint.name())[0];
    painter.fillRect(QRectF({}, size), Mix(aura, Qt::black, 0.88F));
    DrawGlow(painter, centre, side * 1.15, Mix(aura, Qt::black, 0.3F));
    DrawRays(painter, centre, side * 1.3, qRound(recipe.Number("rays", 14)), WithAlpha(Qt::white, 0.1F));
    DrawShaded(painter, GlyphMask(recipe.subject, side), centre - QPointF(side, side) / 2,
               {Mix(tint, Qt::white, 0.74F), Mix(tint, Qt::white, 0.22F)}, side * 0.025);
}

/// A character. It is wide so that the whole glyph lies in the head crop, the middle 40 % of its upper 80 %;
/// cards and tiles show it with `Picture.Cover`.
QImage Portrait(const Recipe& recipe)
{
    auto image = Blank({880, 560});
    Painter painter(image);
    DrawLitGlyph(painter, recipe, image.size(), {440, 250}, 330);
    painter.end();
    return image;
}

/// A lit glyph on a filled rectangle, for items and banners. size=256,256  at=0.5 (x, as a fraction)
QImage Emblem(const Recipe& recipe)
{
    auto image = Blank(recipe.Size("256,256"));
    const QPointF centre(image.width() * recipe.Number("at", 0.5), image.height() / 2.0);
    Painter painter(image);
    DrawLitGlyph(painter, recipe, image.size(), centre, std::min(image.width(), image.height()) * 3 / 4);
    painter.end();
    return image;
}

/// A lit glyph in a ring, with studs below it for a rank. ring=colour  pips=0  side=256
QImage Medallion(const Recipe& recipe)
{
    const int side = qRound(recipe.Number("side", 256));
    const QPointF centre(side / 2.0, side / 2.0);
    auto face = Blank({side, side});
    Painter facePainter(face);
    DrawLitGlyph(facePainter, recipe, face.size(), centre, side * 3 / 5);
    facePainter.end();

    auto image = Blank(face.size());
    Painter painter(image);
    painter.setBrush(face);
    painter.setPen(QPen(recipe.Colors("ring", "#d9b36a")[0], side * 0.05));
    painter.drawEllipse(centre, side * 0.47, side * 0.47);

    const int pips = qRound(recipe.Number("pips", 0));
    painter.setPen(QPen(Qt::black, side * 0.015));
    painter.setBrush(recipe.Colors("colors", Gilding)[0]);
    for (int pip = 0; pip < pips; ++pip)
        painter.drawEllipse(centre + QPointF((pip - (pips - 1) / 2.0) * 0.13, 0.36) * side, side * 0.05, side * 0.05);
    painter.end();
    return image;
}

/// A soft white disc for tinting. rays=0  side=256
QImage Glow(const Recipe& recipe)
{
    const int side = qRound(recipe.Number("side", 256));
    const QPointF centre(side / 2.0, side / 2.0);
    auto image = Blank({side, side});
    Painter painter(image);
    DrawGlow(painter, centre, side / 2.0, Qt::white);
    DrawRays(painter, centre, side / 2.0, qRound(recipe.Number("rays", 0)), Qt::white);
    painter.end();
    return image;
}

/// A border with a fine inner line, hollow inside. colors=top,bottom  size=300,400  width=10  radius=20
QImage Frame(const Recipe& recipe)
{
    auto image = Blank(recipe.Size("300,400"));
    Painter painter(image);
    DrawFrame(painter, image.rect(), recipe.Colors("colors", Gilding), recipe.Number("width", 10),
              recipe.Number("radius", 20));
    painter.end();
    return image;
}

/// A row of glyphs of which the first are lit, centred in room for `room`. count=lit,all  room=4
QImage Row(const Recipe& recipe)
{
    constexpr int side = 96;
    const auto count = recipe.Numbers("count", "1,1");
    const double room = recipe.Number("room", 4);
    const auto mask = GlyphMask(recipe.subject, side - 4);
    auto image = Blank({qRound(side * room), side});
    Painter painter(image);
    for (int at = 0; at < count[1]; ++at)
    {
        const auto shades =
            at < count[0] ? recipe.Colors("colors", Gilding) : recipe.Colors("unlit", "#6d6070,#453b4a");
        DrawShaded(painter, mask, {(at + (room - count[1]) / 2) * side, 0}, shades, 4);
    }
    painter.end();
    return image;
}

/// Glyphs joined by a line, over three ranks. points=x:y,x:y (fractions, y down)  tint=colour  size=960,340
QImage Diagram(const Recipe& recipe)
{
    constexpr int side = 88;
    auto image = Blank(recipe.Size("960,340"));
    const auto area = QRectF(image.rect()).adjusted(side, side * 0.8, -side, -side * 0.8);
    const auto tint = recipe.Colors("tint", "#c8552e")[0];
    QPolygonF places;
    for (const auto& point : recipe.Text("points").split(','))
        places << QPointF(area.left() + point.section(':', 0, 0).toDouble() * area.width(),
                          area.top() + point.section(':', 1, 1).toDouble() * area.height());

    Painter painter(image);
    for (const auto& place : places)
        DrawGlow(painter, place, side * 0.8, tint);
    painter.setPen(QPen(WithAlpha(Qt::white, 0.14F), 2, Qt::DashLine));
    for (const double y : {area.top(), area.center().y(), area.bottom()})
        painter.drawLine(QLineF(side / 4.0, y, image.width() - side / 4.0, y));
    painter.setPen(QPen(WithAlpha(Mix(tint, Qt::white, 0.4F), 0.8F), 6));
    painter.drawPolyline(places);
    for (const auto& place : places)
        DrawShaded(painter, GlyphMask(recipe.subject, side), place - QPointF(side, side) / 2,
                   recipe.Colors("colors", Gilding), 4);
    painter.end();
    return image;
}
} // namespace

QImage Render(const Recipe& recipe)
{
    static const QMap<QString, QImage (*)(const Recipe&)> kinds{
        {"backdrop", RenderBackdrop},
        {"diagram", Diagram},
        {"emblem", Emblem},
        {"frame", Frame},
        {"glow", Glow},
        {"icon", Icon},
        {"medallion", Medallion},
        {"portrait", Portrait},
        {"row", Row},
        {"stroke", Stroke},
        {"island", RenderIsland},
        {"lettering", Lettering},
    };
    if (!kinds.contains(recipe.kind))
        throw std::runtime_error("there is no kind " + recipe.kind.toStdString());
    return kinds[recipe.kind](recipe);
}
} // namespace Vessalin::Art
