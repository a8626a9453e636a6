// The floor that the client is measured against: an empty Qt Quick window with a button and a text field, of the
// client's size. Prints "frame" and its peak memory in KiB once the first frame is on screen, and ends.

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cstdio>

namespace
{
constexpr auto Scene = R"(
import QtQuick

Rectangle {
    color: "#100b16"

    Column {
        anchors.centerIn: parent
        spacing: 24

        Rectangle {
            width: 600; height: 132; radius: 20
            color: tap.pressed ? "#6a1420" : "#b3303a"
            border.color: "#d9b36a"
            Text { anchors.centerIn: parent; text: "Button"; color: "#ece4d8"; font.pixelSize: 36 }
            TapHandler { id: tap }
        }

        Rectangle {
            width: 600; height: 132; radius: 20
            color: "#2a2033"
            border.color: "#6b5636"
            TextInput {
                anchors.fill: parent
                anchors.margins: 32
                verticalAlignment: TextInput.AlignVCenter
                color: "#ece4d8"
                font.pixelSize: 36
            }
        }
    }
}
)";

long PeakResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const auto match = QRegularExpression(R"(VmHWM:\s*(\d+))").match(QString::fromLatin1(status.readAll()));
    return match.captured(1).toLong();
}
} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(1080, 1920);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(Scene, {});
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (!root)
    {
        std::fputs(qPrintable(component.errorString()), stderr);
        return EXIT_FAILURE;
    }
    root->setParent(window.contentItem());
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    QObject::connect(&window, &QQuickWindow::frameSwapped, &application, [] {
        std::printf("frame %ld\n", PeakResidentKiB());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    window.show();
    return QGuiApplication::exec();
}
