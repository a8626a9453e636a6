#pragma once

#include <QAnimationDriver>
#include <QQuickRenderControl>
#include <QQuickWindow>

namespace Vessalin
{
/// A window that is drawn only when a picture of it is wanted, and whose QML animations follow the stepped clock.
class OffscreenWindow
{
public:
    /// Before the application object is made: needs no display, and turns Qt's warnings into defects.
    static void PrepareProcess();

    explicit OffscreenWindow(QSize size);
    ~OffscreenWindow();

    QQuickWindow& Window() { return window; }
    void Advance(double seconds);
    /// Brings layouts up to date, as drawing a frame would.
    void Polish() { control.polishItems(); }
    QImage Render();
    /// Draws a frame as a screen would. `whole` repaints every pixel, and not only what changed since the last one.
    void Draw(bool whole = false);

    void SendPointer(QEvent::Type type, QPointF point);
    void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text = {});

private:
    struct SteppedAnimations : QAnimationDriver
    {
        qint64 elapsed() const override { return qRound64((now - startedAt) * 1000); }

        void start() override
        {
            startedAt = now;
            QAnimationDriver::start();
        }

        double now = 0;
        double startedAt = 0;
    };

    SteppedAnimations animations;
    QQuickRenderControl control;
    QQuickWindow window{&control};
    QImage frame;
};
} // namespace Vessalin
