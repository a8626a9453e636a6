import QtQuick
import Kit
import Game

// A place in a ritual: the portrait of who stands there, or a sigil while nobody does.
CharacterPortrait {
    id: place

    property alias sigil: sigilImage.source
    readonly property bool filled: !rarityImage.empty

    implicitWidth: 240
    implicitHeight: 320
    // Opaque even while empty, so that nothing behind it shows through.
    color: Theme.well
    border.color: Theme.panelEdge

    Picture {
        id: sigilImage
        anchors { fill: parent; margins: place.width / 5 }
        source: "Rituals/Seed"
        opacity: Theme.disabledOpacity
        visible: !place.filled
    }
}
