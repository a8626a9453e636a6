/*
 * Paints an opaque landscape from a recipe: a sky gradient, stars, an optional moon, then four
 * ridges from far to near, with an optional landmark standing just behind the nearest. Later
 * shapes cover earlier ones, so the order of the calls is the order of depth. One generator,
 * seeded by the recipe, feeds the stars first and the ridges after them. The same recipe thus
 * gives the same picture, while another number of stars also changes the ridges.
 */
#include "assets/Backdrop.h"

#include "assets/Brushes.h"

#include <QRandomGenerator>

namespace Vessalin::Art
{
namespace
{
const QColor Ground("#100b16");

void DrawStars(QPainter& painter, QSizeF sky, int count, QRandomGenerator& chance)
{
    for (int star = 0; star < count; ++star)
    {
        const double height = chance.generateDouble();
        const double radius = 1 + 1.8 * chance.generateDouble();
        // The lower a star, the fainter: its alpha is at most 0.9 at the top and falls to 0 at the
        // horizon.
        painter.setBrush(
            WithAlpha(Qt::white, static_cast<float>((1 - height) * (0.3 + 0.6 * chance.generateDouble()))));
        painter.drawEllipse(QPointF(chance.bounded(sky.width()), height * sky.height()), radius, radius);
    }
}

void DrawMoon(QPainter& painter, QSizeF size, const Recipe& recipe)
{
    const auto moon = recipe.Numbers("moon", "0.5,0.3,0.1");
    const auto light = recipe.Colors("moonlight", "#ffe6bd")[0];
    const QPointF centre(moon[0] * size.width(), moon[1] * size.height());
    const double radius = moon[2] * size.width();
    DrawGlow(painter, centre, radius * 3, WithAlpha(light, 0.5F));
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);
}

/// A skyline made by displacing midpoints, ever less.
QPolygonF Ridge(QSizeF size, double base, double amplitude, QRandomGenerator& chance)
{
    const auto wobble = [&] { return (chance.generateDouble() * 2 - 1) * amplitude; };
    QList<double> heights;
    for (int peak = 0; peak < 6; ++peak)
        heights.append(base + wobble());
    for (int pass = 0; pass < 4; ++pass)
    {
        amplitude *= 0.5;
        // Going backwards, an insertion shifts only pairs that are already done. Four passes take
        // the 6 heights to 11, 21, 41 and 81.
        for (auto at = heights.size() - 1; at > 0; --at)
            heights.insert(at, (heights[at - 1] + heights[at]) / 2 + wobble());
    }

    // The two bottom corners come first, so that the skyline, from left to right, closes into a
    // filled area.
    QPolygonF ridge{{QPointF(size.width(), size.height()), QPointF(0, size.height())}};
    for (int at = 0; at < heights.size(); ++at)
        ridge.append({size.width() * at / static_cast<double>(heights.size() - 1), heights[at]});
    return ridge;
}

void DrawLandmark(QPainter& painter, QSizeF size, double base, const QColor& haze, const Recipe& recipe)
{
    const auto at = recipe.Numbers("at", "0.5,0.62");
    const int side = qRound(at[1] * size.width());
    // The glyph reaches 14 % of its side below `base`, where the nearest ridge, drawn next, hides
    // its foot.
    const QPointF place(at[0] * size.width() - side / 2.0, base - side * 0.86);
    DrawShaded(painter, GlyphMask(recipe.Text("landmark"), side), place, {Mix(Ground, haze, 0.06F), Ground}, 0);
}
} // namespace

QImage RenderBackdrop(const Recipe& recipe)
{
    QImage image(recipe.Size("1080,2400"), QImage::Format_RGB32);
    const QSizeF size = image.size();
    const auto sky = recipe.Colors("sky", "#120a24,#4a1838,#b8482c");
    const double horizon = recipe.Number("horizon", 0.6) * size.height();
    const double step = size.height() * 0.03;
    QRandomGenerator chance(static_cast<quint32>(recipe.Number("seed", 1)));

    Painter painter(image);
    QLinearGradient air(0, 0, 0, horizon - step);
    air.setStops({{0.1, sky[0]}, {0.6, sky[1]}, {1, sky[2]}});
    painter.fillRect(image.rect(), air);
    DrawStars(painter, {size.width(), horizon}, qRound(recipe.Number("stars", 140)), chance);
    if (recipe.Has("moon"))
        DrawMoon(painter, size, recipe);

    constexpr int layers = 4;
    for (int layer = 0; layer < layers; ++layer)
    {
        const bool nearest = layer == layers - 1;
        // With the default size and horizon a step is 72 pixels, and the bases lie at 1296, 1368,
        // 1440 and 1512.
        const double base = horizon + (layer - 2) * step;
        if (nearest && recipe.Has("landmark"))
            DrawLandmark(painter, size, base, sky[2], recipe);

        const auto rock = Mix(sky[2], Ground, 0.42F + 0.58F * static_cast<float>(layer) / (layers - 1));
        QLinearGradient mist(0, base - step, 0, base + 3 * step);
        mist.setStops({{0, rock}, {1, nearest ? Ground : Mix(rock, sky[2], 0.22F)}});
        painter.setBrush(mist);
        painter.drawPolygon(Ridge(size, base, step * recipe.Number("rough", 1) * (1.3 - 0.33 * layer), chance));
    }
    painter.end();
    return image;
}
} // namespace Vessalin::Art
