import QtQuick
import QtQuick.Layouts
import Kit

// A currency's icon beside its line of text.
Item {
    property alias text: line.text
    property alias icon: picture.source
    readonly property alias picture: picture

    implicitHeight: 64
    implicitWidth: line.x + line.implicitWidth
    Layout.fillWidth: true

    Picture { id: picture; width: height; height: parent.height; radius: Theme.smallGap }

    Label {
        id: line
        x: picture.width + Theme.smallGap
        width: parent.width - x
        height: parent.height
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallSize
    }
}
