#include "assets/Island.h"

#include "assets/Brushes.h"

#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>

namespace Vessalin::Art
{
namespace
{
constexpr int MarkSide = 84;
/// The screens round a chart's corners by as much.
constexpr double ChartCorner = 20;

/// A closed line made by displacing the midpoints of its distances from the centre, ever less.
QPolygonF Coast(QSizeF size, QRandomGenerator& chance)
{
    double amplitude = 0.05;
    const auto wobble = [&] { return (chance.generateDouble() * 2 - 1) * amplitude; };
    QList<double> reaches;
    for (int cape = 0; cape < 12; ++cape)
        reaches.append(0.42 + wobble());
    for (int pass = 0; pass < 5; ++pass)
    {
        amplitude *= 0.62;
        for (auto at = reaches.size(); at > 0; --at)
            reaches.insert(at, (reaches[at - 1] + reaches[at % reaches.size()]) / 2 + wobble());
    }

    QPolygonF coast;
    for (int at = 0; at < reaches.size(); ++at)
    {
        const double angle = 2 * M_PI * at / static_cast<double>(reaches.size());
        coast.append(
            {size.width() * (0.5 + reaches[at] * qCos(angle)), size.height() * (0.5 + reaches[at] * qSin(angle))});
    }
    return coast;
}

void DrawMarks(QPainter& painter, const QPolygonF& coast, const QStringList& glyphs, QRandomGenerator& chance)
{
    const auto bounds = coast.boundingRect().toRect();
    for (int y = bounds.top(); y < bounds.bottom(); y += MarkSide)
    {
        for (int x = bounds.left(); x < bounds.right(); x += MarkSide * 5 / 4)
        {
            const QRectF mark(x + chance.bounded(MarkSide / 2), y + chance.bounded(MarkSide / 4), MarkSide, MarkSide);
            const auto onLand = [&](QPointF corner) { return coast.containsPoint(corner, Qt::OddEvenFill); };
            if (chance.bounded(5) < 3 && std::ranges::all_of(QPolygonF(mark), onLand))
                DrawShaded(painter, GlyphMask(glyphs[chance.bounded(glyphs.size())], MarkSide), mark.topLeft(),
                           {QColor("#b8a070"), QColor("#5c4a30")}, 3);
        }
    }
}
} // namespace

QImage RenderIsland(const Recipe& recipe)
{
    auto image = Blank(recipe.Size("1016,1480"));
    QRandomGenerator chance(qRound(recipe.Number("seed", 1)));
    const auto sea = recipe.Colors("sea", "#0a1626,#2c6a78");
    const auto land = recipe.Colors("land", "#3c4a3c,#54402c");
    const auto coast = Coast(image.size(), chance);

    Painter painter(image);
    painter.fillRect(image.rect(), sea[0]);
    for (const int shoal : {150, 100, 60, 28})
    {
        painter.setPen(QPen(WithAlpha(sea[1], 0.2F), shoal, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolygon(coast);
    }
    QLinearGradient soil(0, 0, 0, image.height());
    soil.setStops({{0, land[0]}, {1, land[1]}});
    painter.setPen(QPen(QColor("#d9b36a"), 3));
    painter.setBrush(soil);
    painter.drawPolygon(coast);
    DrawMarks(painter, coast, recipe.Text("marks", "peaks").split(','), chance);
    // Drawn in, the frame costs no picture of its own to decode over the chart.
    if (recipe.Has("frame"))
        DrawFrame(painter, image.rect(), recipe.Colors("colors", Gilding), recipe.Number("frame", 8), ChartCorner);
    painter.end();
    // The sea covers every pixel, and an opaque picture is kept as a JPEG, which loads several times faster.
    return image.convertToFormat(QImage::Format_RGB32);
}
} // namespace Vessalin::Art
