import QtQuick
import Kit
import Game

// A character's head or an item's icon in its frame. It is square.
Rectangle {
    implicitWidth: 156
    implicitHeight: implicitWidth
    radius: width / 8
    color: Theme.well

    Carries { type: "GoodsIcon" }

    ZoomedHead {
        id: characterImage
        anchors { fill: parent; margins: Theme.edge }
        fillMode: Picture.Cover
        radius: parent.radius
    }

    Picture { id: plainFrame; anchors.fill: parent }
    ItemIcon { id: itemIcon; anchors.fill: parent }
}
