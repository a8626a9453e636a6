import QtQuick
import Kit

// The name of a row of the formation, and a line to the row's end.
Row {
    property alias text: title.text

    height: 64
    spacing: Theme.gap

    Heading { id: title; height: parent.height; font.pixelSize: Theme.textSize }
    Divider { anchors.verticalCenter: parent.verticalCenter; width: parent.width - title.width - Theme.gap }
}
