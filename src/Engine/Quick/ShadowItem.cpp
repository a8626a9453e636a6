/*
 * Paints a shadow into a small image and has the scene graph stretch it over the bounds of the
 * mesh. A change of look or size schedules updatePaintNode, which builds a ShadowMesh from the
 * properties, paints its triangles with QPainter and wraps the result in a new image node. Fade
 * makes the brush of each triangle from the two colours that WithOpacity prepares.
 */
#include "Engine/Quick/ShadowItem.h"

#include "Engine/ShadowMesh.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>

namespace Vessalin
{
namespace
{
/// A shadow has no fine detail, so a coarse picture does.
constexpr double PixelsPerUnit = 0.25;

QColor WithOpacity(QColor color, float opacity)
{
    color.setAlphaF(Clamp01(opacity));
    return color;
}

/// The software renderer has no vertex colours. Two corners of each triangle share theirs, so the same fade is a
/// gradient from the edge between those two to the third.
QBrush Fade(const QPolygonF& points, std::array<int, 3> corners, const QColor& inner, const QColor& outer)
{
    const auto innerCount = std::ranges::count_if(corners, ShadowMesh::IsInner);
    if (innerCount == 3)
        return inner;
    // With one inner corner, that corner is the apex; with two, the outer one is. The partition
    // moves the apex to the front and leaves the two alike behind it.
    const bool apexIsInner = innerCount == 1;
    std::ranges::partition(corners, [&](int corner) { return ShadowMesh::IsInner(corner) == apexIsInner; });

    const auto apex = points[corners[0]];
    const auto base = points[corners[1]];
    const auto edge = points[corners[2]] - base;
    const double squaredLength = QPointF::dotProduct(edge, edge);
    // The two base corners coincide: the triangle has no area, and the division below would be by
    // zero.
    if (squaredLength <= 0)
        return Qt::NoBrush;
    // The fade starts at the foot of the perpendicular from the apex, so that both base corners
    // get the same colour. For a base from (0, 0) to (10, 0) and an apex at (4, 6), the foot lies
    // 40 / 100 along the base, at (4, 0).
    QLinearGradient fade(base + edge * QPointF::dotProduct(apex - base, edge) / squaredLength, apex);
    fade.setStops({{0, apexIsInner ? outer : inner}, {1, apexIsInner ? inner : outer}});
    return fade;
}
} // namespace

ShadowItem::ShadowItem(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &ShadowItem::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

QSGNode* ShadowItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    delete old;
    const auto toVector = [](double x, double y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const ShadowMesh mesh({toVector(width(), height()), cornerRadius, rimScale, toVector(offset.x(), offset.y())});
    QPolygonF points;
    for (const auto vertex : mesh.vertices)
        points.append({vertex.x, vertex.y});
    const auto bounds = points.boundingRect();
    QImage image((bounds.size() * PixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A side of 1 unit makes 0.25 pixels, which rounds to 0 and gives a null image.
    if (image.isNull())
        return nullptr;

    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Triangles overwrite what is under them, so that a pixel painted by two neighbours does not
    // get darker.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    // Taken from the rounded size, so that the shadow fills the image exactly: 402 units become
    // 101 pixels, at a scale of 101 / 402.
    painter.scale(image.width() / bounds.width(), image.height() / bounds.height());
    painter.translate(-bounds.topLeft());
    for (const auto& corners : ShadowMesh::Triangles)
    {
        painter.setBrush(Fade(points, corners, WithOpacity(color, innerOpacity), WithOpacity(color, outerOpacity)));
        painter.drawConvexPolygon(QPolygonF{points[corners[0]], points[corners[1]], points[corners[2]]});
    }
    painter.end();

    auto* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // The texture goes with its node, so deleting the old node at the next update frees both.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(bounds);
    return node;
}
} // namespace Vessalin
