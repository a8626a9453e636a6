import QtQuick
import Kit
import Game

TapArea {
    id: tile

    readonly property alias levelText: portrait.levelText
    // The character that the ritual upgrades, rather than one that it consumes.
    property bool upgraded: false

    objectName: "tile"
    holdSeconds: 0.5

    Carries { type: "SelectorButton" }

    // Above its neighbours, so that its glow shows around it.
    z: frame.visible ? 1 : 0

    Picture {
        anchors { fill: parent; margins: -36 }
        source: "Kit/Glow"
        fillMode: Picture.Stretch
        color: frame.color
        visible: frame.visible
    }

    CharacterPortrait {
        id: portrait
        anchors.fill: parent
        pressed: tile.pressed

        Rectangle {
            id: interactableOverlay
            anchors.fill: parent
            radius: portrait.radius
            color: Theme.veil
            visible: false
        }

        Picture {
            id: lockImage
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; margins: Theme.smallGap }
            width: 64
            height: width
            source: "Rituals/Locked"
            visible: false
        }

        Picture {
            id: campaignImage
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.smallGap }
            width: 64
            height: width
            source: "Rituals/Campaigning"
            visible: false
        }

        Picture {
            id: frame
            anchors.fill: parent
            fillMode: Picture.Stretch
            source: "Rituals/Selection"
            color: tile.upgraded ? Theme.danger : Theme.gold
            visible: false

            Picture {
                objectName: tile.upgraded ? "upgradedMark" : "chosenMark"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
                width: 76
                height: width
                source: tile.upgraded ? "Rituals/Upgraded" : "Rituals/Chosen"
            }
        }
    }
}
