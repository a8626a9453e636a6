import QtQuick
import QtQuick.Layouts
import Kit

// A conversion item with its name and the number owned.
Surface {
    id: offer

    property alias sprite: picture.sprite
    readonly property alias countText: countText

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 320
    text: "Convert"

    Picture {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; margins: Theme.gap }
        width: 156
        height: width
        radius: Theme.corner
        source: "Battle/Blood"
    }

    Heading {
        id: name
        anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: Theme.smallGap }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.buttonSize
        text: offer.text
        Accessible.ignored: true
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: name.bottom; topMargin: 4 }
        spacing: Theme.smallGap

        Caption { height: countText.height; text: "Owned" }
        Label { id: countText; font.bold: true }
    }
}
