import QtQuick
import Kit

// Dims its parent and takes every tap and wheel turn meant for what lies below.
PointerArea {
    property alias color: shade.color

    anchors.fill: parent

    Rectangle {
        id: shade
        anchors.fill: parent
        color: Theme.scrim
    }

    WheelHandler {}
}
