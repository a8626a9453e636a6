import QtQuick
import Kit

// A square button that shows only its icon; `text` still names it.
Surface {
    property alias icon: picture.source
    property alias sprite: picture.sprite

    Picture {
        id: picture
        anchors { fill: parent; margins: Theme.gap }
    }
}
