import QtQuick
import Kit
import Game

// A tile of the editor. While one is dragged its likeness follows the pointer, and the others offer themselves.
PreviewSlotTile {
    id: tile

    // Shared by all tiles: its `dragged` is the tile under way, if any.
    property Item board
    property bool dragging: false
    readonly property Item other: board && board.dragged !== tile ? board.dragged : null
    readonly property bool aimedAt: other !== null && contains(mapFromItem(other, other.button.point))

    controller: "FormationSlotView"
    button.dragAxes: Qt.Horizontal | Qt.Vertical
    face.opacity: dragging ? Theme.disabledOpacity : 1
    face.scale: aimedAt ? 1.06 : 1
    z: dragging ? 1 : 0
    onDraggingChanged: board.dragged = dragging ? tile : null

    Rectangle {
        objectName: "dropMark"
        anchors { fill: parent; margins: -8 }
        scale: tile.face.scale
        radius: Theme.corner
        color: "transparent"
        border { width: tile.aimedAt ? 8 : 3; color: tile.aimedAt ? Theme.heading : Theme.gold }
        visible: tile.other !== null
    }

    Loader {
        active: tile.dragging
        x: tile.button.point.x - width / 2
        y: tile.button.point.y - height * 0.75

        sourceComponent: CharacterPortrait {
            objectName: "dragLikeness"
            width: tile.width
            height: tile.height
            opacity: 0.9
            characterImage.sprite: tile.characterImage.sprite
            rarityImage.sprite: tile.rarityImage.sprite
            starsImage.sprite: tile.starsImage.sprite
        }
    }
}
