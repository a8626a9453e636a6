#pragma once

#include <QColor>
#include <QQuickItem>

namespace Vessalin
{
/// The QML type `ShadowMesh`, on which the kit's `Shadow` is built. It draws beyond its own bounds.
class ShadowItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(float cornerRadius MEMBER cornerRadius NOTIFY lookChanged)
    Q_PROPERTY(float rimScale MEMBER rimScale NOTIFY lookChanged)
    Q_PROPERTY(QPointF offset MEMBER offset NOTIFY lookChanged)
    Q_PROPERTY(float outerOpacity MEMBER outerOpacity NOTIFY lookChanged)
    Q_PROPERTY(float innerOpacity MEMBER innerOpacity NOTIFY lookChanged)

public:
    explicit ShadowItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QColor color = Qt::black;
    float cornerRadius = 0;
    float rimScale = 1;
    QPointF offset;
    float outerOpacity = 0;
    float innerOpacity = 1;
};
} // namespace Vessalin
