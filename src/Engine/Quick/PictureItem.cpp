#include "Engine/Quick/PictureItem.h"

#include "Engine/Log.h"
#include "Engine/Quick/Stage.h"

#include <QCache>
#include <QPainter>
#include <QSGImageNode>

namespace Vessalin
{
namespace
{
constexpr qsizetype CacheBytes = qsizetype{24} * 1024 * 1024;

QImage Tinted(QImage image, const QColor& tint)
{
    if (tint == Qt::white)
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const auto factor = qPremultiply(tint.rgba());
    const auto scale = [](int channel, int by) { return (channel * by + 255) >> 8; };
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (auto* pixel = pixels; pixel != pixels + image.sizeInBytes() / sizeof(QRgb); ++pixel)
        *pixel = qRgba(scale(qRed(*pixel), qRed(factor)), scale(qGreen(*pixel), qGreen(factor)),
                       scale(qBlue(*pixel), qBlue(factor)), scale(qAlpha(*pixel), qAlpha(factor)));
    return image;
}

QImage Rounded(const QImage& image, double radius)
{
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(image.rect(), radius, radius);
    return rounded;
}
} // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    for (const auto changed : {&PictureItem::spriteChanged, &PictureItem::colorChanged, &PictureItem::shapeChanged})
        connect(this, changed, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    connect(&Stage::Current().Canvas(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
}

void PictureItem::SetSource(const QString& name)
{
    sprite = Sprite::Named(name.toStdString());
    if (sprite && !Sprite::Exists(sprite.Name()))
        Log::Defect("Picture: no recipe makes '{}'", sprite.Name());
    Q_EMIT spriteChanged();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    const double pixelsPerUnit = Stage::Current().Canvas().scale() * window()->effectiveDevicePixelRatio();
    const auto pixels = (size() * pixelsPerUnit).toSize();
    const auto image = sprite && isVisible() && !pixels.isEmpty() ? Fitted(pixels, pixelsPerUnit) : QImage();
    if (image.isNull())
    {
        delete old;
        return nullptr;
    }

    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setTexture(window()->createTextureFromImage(Tinted(image, color)));
    node->setSourceRect(image.rect());
    QRectF target({}, fillMode == Fit ? QSizeF(image.size()) / pixelsPerUnit : size());
    target.moveCenter(boundingRect().center());
    node->setRect(target);
    return node;
}

/// Scaling once, to the pixels on screen, looks better than the renderers' filtering and makes drawing a copy.
QImage PictureItem::Fitted(QSize pixels, double pixelsPerUnit) const
{
    static QCache<QByteArray, QImage> cache(CacheBytes);
    const auto key = QByteArray::fromStdString(
        fmt::format("{}|{}x{}|{}|{}", sprite.CacheKey(), pixels.width(), pixels.height(), int{fillMode}, radius));
    if (const auto* cached = cache.object(key))
        return *cached;

    auto image = sprite.Decode();
    if (image.isNull())
        return image;
    if (fillMode == Cover)
    {
        QRect shown({}, pixels.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
        shown.moveCenter(image.rect().center());
        image = image.copy(shown & image.rect());
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image =
        image.scaled(pixels, fillMode == Fit ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (radius > 0)
        image = Rounded(image, radius * pixelsPerUnit);
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}
} // namespace Vessalin
