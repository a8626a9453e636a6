import QtQuick
import Kit
import Game

// A fighting character: its portrait, its health in figures and the icons of its buffs and wards.
SlotTile {
    id: tile

    // Where its floating texts and flares are drawn.
    property Item effectsLayer
    // While it attacks.
    property bool acting: false
    property bool fallen: false
    readonly property alias animator: animator
    readonly property alias overlays: overlays
    readonly property alias buffContainer: buffContainer

    controller: "BattleUnitView"
    width: 200
    z: acting ? 1 : 0
    healthBar.height: 38

    Carries { id: animator; type: "UnitAnimator" }
    Carries { id: overlays; type: "UnitOverlays" }

    Picture {
        z: -1
        anchors { fill: tile.face; margins: -110 }
        source: "Kit/Glow"
        fillMode: Picture.Stretch
        color: tile.acting ? Theme.gold : Theme.ground
        visible: tile.characterImage.visible
    }

    Picture {
        id: halo
        z: -1
        anchors { fill: tile.face; margins: -150 }
        source: "Kit/Glow"
        fillMode: Picture.Stretch
        opacity: 0
    }

    Rectangle {
        anchors.fill: tile.face
        radius: tile.face.radius
        color: Theme.veil
        opacity: tile.fallen ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 350 } }

        Picture {
            anchors { right: parent.right; top: parent.top; margins: Theme.smallGap }
            width: 64
            height: width
            source: "Battle/Sign/Fall"
            color: Theme.muted
        }
    }

    Item {
        id: gauge

        // Follows the bar late, so that the eye sees how much a blow took.
        property real lagging: tile.healthBar.fraction

        parent: tile.healthBar
        anchors { fill: parent; margins: Theme.edge }
        Behavior on lagging {
            enabled: tile.healthBar.visible
            NumberAnimation { duration: 800; easing.type: Easing.InQuart }
        }

        Rectangle {
            x: gauge.width * tile.healthBar.fraction
            width: gauge.width * gauge.lagging - x
            height: gauge.height
            radius: height / 2
            color: Theme.heading
            visible: width > 1
        }

        // Darkens the fill, for the figures on it.
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.dimmer
        }

        Label {
            objectName: "unitHealth"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            // A fallen tile shrinks, but its figures stay readable.
            font { bold: true; pixelSize: Math.ceil(Theme.smallSize / Math.min(1, tile.scale)) }
            style: Text.Outline
            styleColor: Theme.well
            text: tile.healthBar.value.toFixed(0)
        }
    }

    Grid {
        id: buffContainer
        anchors { top: parent.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        columns: 3
        spacing: 2
    }

    Item {
        id: floatingTextAnchor
        x: tile.width / 2
        // The first word starts just above the frame, not on it.
        y: -Theme.headingSize / 2
    }
}
