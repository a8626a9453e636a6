import QtQuick
import Kit

// A region or an area on a chart: its medallion, with its name hanging below.
TapArea {
    id: badge

    property alias icon: picture.source

    width: 300
    height: 340

    Picture { anchors.centerIn: parent; width: 480; height: width; source: "Kit/Glow"; color: Theme.well }
    Picture { id: picture; anchors.centerIn: parent; width: 200; height: width; scale: badge.pressed ? 0.94 : 1 }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: name.width + 2 * Theme.gap
        height: 72

        Heading { id: name; anchors.centerIn: parent; font.pixelSize: Theme.textSize; text: badge.text; Accessible.ignored: true }
    }
}
