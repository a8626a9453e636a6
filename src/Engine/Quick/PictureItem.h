#pragma once

#include "Engine/Sprite.h"

#include <QColor>
#include <QQuickItem>

namespace Vessalin
{
/// The QML type `Picture`: a sprite, tinted and with rounded corners if wanted, on any renderer.
class PictureItem : public QQuickItem
{
    Q_OBJECT
    /// The name of a built-in picture.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(Vessalin::Sprite sprite MEMBER sprite NOTIFY spriteChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY spriteChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY shapeChanged)
    Q_PROPERTY(double radius MEMBER radius NOTIFY shapeChanged)

public:
    enum FillMode
    {
        /// All of the picture shows, in its own proportions.
        Fit,
        /// The picture fills the item and loses what hangs over.
        Cover,
        Stretch,
    };
    Q_ENUM(FillMode)

    explicit PictureItem(QQuickItem* parent = nullptr);

    QString Source() const { return QString::fromStdString(sprite.Name()); }
    void SetSource(const QString& name);
    bool IsEmpty() const { return !sprite; }

Q_SIGNALS:
    void spriteChanged();
    void colorChanged();
    void shapeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QImage Fitted(QSize pixels, double pixelsPerUnit) const;

    Sprite sprite;
    QColor color = Qt::white;
    FillMode fillMode = Fit;
    double radius = 0;
};
} // namespace Vessalin
