import QtQuick
import Kit

// An icon above its text, for menus and footers.
Surface {
    id: tile

    property alias icon: picture.source
    property alias textSize: caption.font.pixelSize

    flat: true
    implicitWidth: 240
    implicitHeight: 200

    Picture {
        id: picture
        anchors { top: parent.top; bottom: caption.top; left: parent.left; right: parent.right }
        anchors { margins: Theme.gap; bottomMargin: Theme.smallGap }
    }

    Heading {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap; bottomMargin: 18 }
        height: 1.4 * font.pixelSize
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSize
        text: tile.text
        Accessible.ignored: true
    }
}
