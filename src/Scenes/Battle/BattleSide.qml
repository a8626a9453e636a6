import QtQuick
import Kit
import Game

// One of the two brigades of a battle. It rises above the other while one of its units attacks.
BrigadeView {
    id: side

    property Item effectsLayer
    property alias glowColor: glow.color

    x: Theme.gap
    width: parent.width - 2 * x
    height: 566
    isBattleView: true

    slotPrefab: BattleUnitTile {
        effectsLayer: side.effectsLayer
        onActingChanged: side.z = acting ? 1 : 0
    }

    Picture {
        id: glow
        z: -1
        anchors { fill: parent; margins: -140 }
        source: "Kit/Glow"
        fillMode: Picture.Stretch
        opacity: 0.3
    }
}
