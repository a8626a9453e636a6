import QtQuick
import Kit

// A count on the corner of its parent.
Rectangle {
    property alias text: count.text

    anchors { top: parent.top; right: parent.right; margins: Theme.smallGap }
    z: 2
    width: Math.max(height, count.implicitWidth + Theme.gap)
    height: 60
    radius: height / 2
    color: Theme.actionTop

    Label {
        id: count
        anchors.centerIn: parent
        font { bold: true; pixelSize: Theme.smallSize }
    }
}
