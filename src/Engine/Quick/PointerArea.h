#pragma once

#include "Engine/SceneObject.h"

#include <QPointer>
#include <QQuickItem>

namespace Vessalin
{
/// Recognises taps, long presses, drags and drops. It signals them to QML, and calls back the scene objects
/// that it carries and those of the element in `reportsTo`.
class PointerArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    /// Where the pointer is, in the area's own coordinates.
    Q_PROPERTY(QPointF point MEMBER point NOTIFY pointChanged)
    Q_PROPERTY(QQuickItem* reportsTo MEMBER reportsTo)
    /// How long a long press takes; 0 for none.
    Q_PROPERTY(double holdSeconds MEMBER holdSeconds)
    /// The directions in which a drag begins here instead of scrolling the view around it.
    Q_PROPERTY(Qt::Orientations dragAxes MEMBER dragAxes)
    /// Whether a tap counts as one on a button, which makes a sound.
    Q_PROPERTY(bool audible MEMBER audible)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);
    ~PointerArea() override;

    bool IsPressed() const { return gesture != Gesture::None; }

Q_SIGNALS:
    void pressedChanged();
    void pointChanged();
    void clicked();
    void longPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    enum class Gesture
    {
        None,
        Press,
        Held,
        Drag,
    };

    using Callback = void (SceneObject::*)(const PointerEvent&);

    Task<> AwaitLongPress();
    void Track(const QMouseEvent& event);
    void DeliverDrop(QPointF scenePoint);
    Gesture EndGesture();
    void Report(Callback callback, const PointerEvent& event);

    QPointF point;
    QPointer<QQuickItem> reportsTo;
    double holdSeconds = 0;
    Qt::Orientations dragAxes;
    bool audible = false;

    Gesture gesture = Gesture::None;
    PointerEvent pointer;
    std::shared_ptr<Lifetime> press;
};
} // namespace Vessalin
