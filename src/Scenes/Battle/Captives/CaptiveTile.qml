import QtQuick
import Kit
import Game

Item {
    id: tile

    property bool converted: false

    objectName: "captiveTile"
    width: portrait.width
    height: portrait.height

    Carries { type: "CaptivePrefab" }

    Picture {
        anchors { fill: parent; margins: -110 }
        source: "Battle/Rays"
        color: Theme.danger
        opacity: tile.converted ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    CharacterPortrait { id: portrait; width: 174; height: 232 }

    Repeater {
        model: 3

        Rectangle {
            x: tile.width * (index + 1) / 4 - width / 2
            y: 44
            width: 6
            height: tile.converted ? 0 : tile.height - y - 46
            radius: width / 2
            color: Theme.muted
            opacity: 0.5
            Behavior on height { NumberAnimation { duration: 200 } }
        }
    }

    Picture {
        id: bloodImage
        anchors.centerIn: parent
        width: 120
        height: width
        source: "Battle/Blood"
        visible: false
    }
}
