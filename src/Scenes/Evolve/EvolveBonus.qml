import QtQuick
import QtQuick.Layouts
import Kit

// A bonus that an evolution earned, written across a panel of the result.
Panel {
    property alias text: caption.text

    Layout.fillWidth: true
    implicitHeight: 96

    Heading {
        id: caption
        anchors { fill: parent; margins: Theme.smallGap }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.buttonSize
    }
}
