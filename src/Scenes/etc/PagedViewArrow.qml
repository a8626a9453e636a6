import QtQuick
import Kit

// One of the two arrows at the sides of a PagedView.
TapArea {
    property alias icon: picture.source
    property alias iconX: picture.x

    width: Theme.touch
    height: Theme.touch

    Picture {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: width
        opacity: parent.pressed ? Theme.disabledOpacity : 1
    }
}
