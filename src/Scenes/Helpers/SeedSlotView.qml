import QtQuick
import Kit
import Game

TapArea {
    id: slot

    objectName: "seedSlot"
    width: Theme.touch
    height: width * 4 / 3
    enabled: text !== ""

    Carries { type: "SeedSlotView" }

    Picture {
        anchors.centerIn: parent
        width: 96
        height: width
        source: "Rituals/EmptySlot"
        opacity: 0.75
        visible: !slot.enabled
    }

    CharacterPortrait { id: characterImage; anchors.fill: parent; pressed: slot.pressed; visible: !rarityImage.empty }

    Picture {
        id: itemImage
        anchors.centerIn: parent
        width: parent.width
        height: width
        radius: width / 2
        opacity: slot.pressed ? Theme.disabledOpacity : 1

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border { width: 2 * Theme.edge; color: Theme.gold }
            visible: !parent.empty
        }
    }
}
