import QtQuick
import Kit

// An effect's emblem, bursting out of a tile with a ring and sparks as `progress` runs from 0 to 1.
Item {
    id: flare

    property alias sprite: emblem.sprite
    property color color
    property real progress: 0
    readonly property real burst: 1 - Math.pow(1 - progress, 3)
    readonly property color lit: Qt.tint(color, Qt.alpha(Theme.text, 0.68))

    Picture {
        anchors.centerIn: parent
        width: 460
        height: width
        source: "Battle/Rays"
        color: flare.color
        scale: 0.5 + 0.6 * flare.burst
        opacity: 0.7 * (1 - flare.progress)
    }

    Rectangle {
        anchors.centerIn: parent
        width: 120 + 260 * flare.burst
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 14 * (1 - flare.burst) + Theme.edge; color: flare.lit }
        opacity: 1 - flare.burst
    }

    Repeater {
        model: 9

        Rectangle {
            readonly property real angle: index * 2.4 + flare.x
            readonly property real reach: (130 + index % 3 * 45) * flare.burst

            x: Math.cos(angle) * reach - width / 2
            y: Math.sin(angle) * reach - height / 2 + 40 * flare.progress * flare.progress
            width: 18 * (1 - flare.progress)
            height: width
            rotation: 45
            color: flare.lit
        }
    }

    Picture {
        id: emblem
        anchors.centerIn: parent
        width: 170
        height: width
        color: flare.lit
        scale: 0.55 + 0.55 * flare.burst
        opacity: Math.min(1, 2.5 * (1 - flare.progress))
    }
}
