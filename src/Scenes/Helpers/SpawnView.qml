import QtQuick
import Kit
import Game

TapArea {
    id: view

    readonly property alias filled: spawnImage.filled

    width: 210
    height: width * 4 / 3
    enabled: filled

    Carries { type: "SpawnView" }

    Picture {
        anchors.centerIn: parent
        width: 2.4 * parent.width
        height: width
        source: "Kit/Glow"
        color: Theme.gold
        opacity: view.filled ? 0.7 : 0.25
    }

    RitualPortrait { id: spawnImage; anchors.fill: parent; sigil: "Rituals/Spawn"; pressed: view.pressed }
}
