import QtQuick
import Kit
import Game

// A player's framed picture, a hooded stranger until it has one. Fill it with LoadProfilePicture.
ZoomedHead {
    id: head

    fillMode: Picture.Cover

    Picture {
        anchors.fill: parent
        source: "Social/Stranger"
        fillMode: Picture.Cover
        radius: head.radius
        visible: head.empty
    }

    Rectangle {
        anchors.fill: parent
        radius: head.radius
        color: "transparent"
        border { width: 2 * Theme.edge; color: Theme.gold }
    }
}
