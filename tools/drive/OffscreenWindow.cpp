/*
 * Renders a Qt Quick window in software into an image in memory and feeds it made-up input.
 * `PrepareProcess` sets the environment that Qt reads when the application object is made, so it
 * has to run earlier. Animations and pointer timestamps share one clock, which `Advance` moves.
 */
#include "drive/OffscreenWindow.h"

#include "Engine/Log.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickRenderTarget>

namespace Vessalin
{
namespace
{
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::string_view category = context.category ? context.category : "";
    // A warning that names a .qml file is a defect even if its category says nothing of QML.
    const bool aboutOurQml = category == "qml" || category.starts_with("qt.qml") || message.contains(".qml") ||
                             message.startsWith("QQ") || message.startsWith("QObject") ||
                             message.startsWith("Qt Quick");
    if (type == QtFatalMsg)
        Log::WriteToStandardError(Log::Level::Defect, message.toStdString());
    else
        Log::Write(aboutOurQml && type != QtDebugMsg ? Log::Level::Defect : Log::Level::Info, message.toStdString());
}

/// Has every item that draws make its nodes anew, so that the renderer, which paints only what changed, paints all.
void UpdateAll(QQuickItem& item)
{
    if (item.flags().testFlag(QQuickItem::ItemHasContents))
        item.update();
    for (auto* child : item.childItems())
        UpdateAll(*child);
}
} // namespace

void OffscreenWindow::PrepareProcess()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // The cache tells files apart by the program's age alone, which several builds on one machine can share.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qInstallMessageHandler(LogQtMessage);
}

OffscreenWindow::OffscreenWindow(QSize size)
{
    animations.install();
    window.resize(size);
    // The window is not shown here, so the content item is sized directly instead of waiting for a
    // resize event.
    window.contentItem()->setSize(size);
    // Stands in for the focus a shown window would get, which `Driver::Type` needs to find the
    // focused item.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window, &focus);
}

OffscreenWindow::~OffscreenWindow()
{
    animations.uninstall();
}

void OffscreenWindow::Advance(double seconds)
{
    // Time moves on even when nothing is animated, so that the next animation starts from the
    // right moment.
    animations.now += seconds;
    if (animations.isRunning())
        animations.advance();
}

QImage OffscreenWindow::Render()
{
    Draw();
    // A copy, as later draws paint over `frame`.
    return frame.copy();
}

void OffscreenWindow::Draw(bool whole)
{
    if (frame.isNull())
    {
        frame = QImage(window.size(), QImage::Format_RGB32);
        window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&frame));
    }
    if (whole)
        UpdateAll(*window.contentItem());
    // Layouts first, then their state goes to the scene graph, then it is painted.
    control.polishItems();
    control.sync();
    control.render();
}

void OffscreenWindow::SendPointer(QEvent::Type type, QPointF point)
{
    // A move changes no button but is sent with the left one held, so it counts as a drag; after a
    // release none is down.
    const auto changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const auto down = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, changed, down, Qt::NoModifier);
    // Stepped time makes speeds and double taps follow the game's clock: at 1.5 s the stamp is
    // 1501. The added 1 keeps the first from being 0.
    event.setTimestamp(1 + qRound64(animations.now * 1000));
    QCoreApplication::sendEvent(&window, &event);
}

void OffscreenWindow::SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
    {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&window, &event);
    }
}
} // namespace Vessalin
