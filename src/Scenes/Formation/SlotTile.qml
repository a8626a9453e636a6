import QtQuick
import Kit
import Game

// One slot of a brigade: a framed portrait over its health bar. Further children are drawn above both.
Item {
    id: tile

    // BrigadeSlotView, or another type derived from BrigadeSlotViewBase.
    property string controller: "BrigadeSlotView"
    property bool showsHealth: true
    property alias longPressDuration: button.holdSeconds
    readonly property alias face: face
    readonly property alias button: button
    readonly property alias healthBar: healthSlider
    readonly property alias characterImage: face.characterImage
    readonly property alias rarityImage: face.rarityImage
    readonly property alias starsImage: face.starsImage
    readonly property alias levelText: face.levelText

    objectName: "slotTile"
    width: 188
    height: face.height + (showsHealth ? healthSlider.height + Theme.smallGap : 0)

    Carries { type: tile.controller }

    CharacterPortrait {
        id: face
        width: tile.width
        height: Math.round(width * 4 / 3)
        color: Theme.veil
        pressed: button.pressed
    }

    Item {
        y: face.height + Theme.smallGap
        visible: tile.showsHealth

        Bar {
            id: healthSlider
            width: tile.width
            height: 22
            visible: false
            fillColor: fraction > 0.5 ? Theme.health : fraction > 0.25 ? Theme.morale : Theme.danger
        }
    }

    TapArea {
        id: button
        objectName: "slotButton"
        anchors.fill: parent
        reportsTo: tile
        holdSeconds: 0.6
        text: "Empty slot"
    }
}
